; The installer of the Windows program, for makensis (NSIS 3). German throughout; it
; installs for the current user without administrator rights, by default into the
; user's programs folder, and registers an uninstaller in the system's list of
; programs. /S installs silently, /DESKTOP adds the desktop shortcut then, /D=FOLDER
; (last) chooses the folder; the uninstaller takes /S too.
;
; The build defines VERSION (1.1.0), ARCH (win64 or win32), STAGE (the folder with
; paarfix.exe, Bilder, autor@2x.bmp, LICENSE.txt and LIESMICH.txt), FILES (the
; generated list of the installed pictures), ICON, PUBLISHER, COPYRIGHT, DESCRIPTION
; and OUTFILE.

Unicode true
ManifestDPIAware true
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh
!include Sections.nsh
!include x64.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Paarfix"
!define UNINSTALLER "Deinstallieren.exe"

Name "Paarfix"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Paarfix"
; Over an earlier installation, its folder is the one offered.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Paarfix ${VERSION}"

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=1031 "ProductName" "Paarfix"
VIAddVersionKey /LANG=1031 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "FileDescription" "${DESCRIPTION} – Installation"
VIAddVersionKey /LANG=1031 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1031 "LegalCopyright" "${COPYRIGHT}"
VIAddVersionKey /LANG=1031 "OriginalFilename" "paarfix-${VERSION}-${ARCH}-setup.exe"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_WELCOMEPAGE_TEXT "Dieser Assistent installiert Paarfix ${VERSION}, ein Kartenspiel, für Ihr \
  Benutzerkonto; Administratorrechte sind dafür nicht nötig.$\r$\n$\r$\nEine vorhandene Installation von \
  Paarfix wird dabei ersetzt.$\r$\n$\r$\nKlicken Sie auf Weiter, um fortzufahren."
; The licence asks for nothing to be agreed to: the page shows it and goes on.
!define MUI_LICENSEPAGE_BUTTON "&Weiter >"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "Paarfix steht unter der MIT-Lizenz; ihr Text liegt auch dem Programm bei."
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "Paarfix jetzt starten"
!define MUI_FINISHPAGE_RUN_FUNCTION StartPaarfix
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\LIESMICH.txt"
!define MUI_FINISHPAGE_SHOWREADME_TEXT "LIESMICH.txt anzeigen"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${STAGE}/LICENSE.txt"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "German"

; The program reads Bilder from its working folder: it starts in its own.
Function StartPaarfix
  SetOutPath "$INSTDIR"
  Exec '"$INSTDIR\paarfix.exe"'
FunctionEnd

Section "Paarfix" SecProgram
  SectionIn RO
  ; An earlier installation goes first, by its own uninstaller, wherever it is:
  ; what it installed and this one does not install is then gone too.
  ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 != ""
  ${AndIf} ${FileExists} "$0\${UNINSTALLER}"
    DetailPrint "Die vorhandene Installation in $0 wird entfernt."
    ExecWait '"$0\${UNINSTALLER}" /S _?=$0'
    Delete "$0\${UNINSTALLER}"
    RMDir "$0"
  ${EndIf}

  SetOutPath "$INSTDIR"
  File "${STAGE}/paarfix.exe"
  File "${STAGE}/autor@2x.bmp"
  File "${STAGE}/LICENSE.txt"
  File "${STAGE}/LIESMICH.txt"
  File /r "${STAGE}/Bilder"
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"

  ; A shortcut starts in the folder that SetOutPath set last: the program's.
  SetOutPath "$INSTDIR"
  CreateShortCut "$SMPROGRAMS\Paarfix.lnk" "$INSTDIR\paarfix.exe" "" "$INSTDIR\paarfix.exe" 0 SW_SHOWNORMAL "" \
    "${DESCRIPTION}"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Paarfix"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\paarfix.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $1 $2 $3
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $1
SectionEnd

Section /o "Desktop-Verknüpfung" SecDesktop
  SetOutPath "$INSTDIR"
  CreateShortCut "$DESKTOP\Paarfix.lnk" "$INSTDIR\paarfix.exe" "" "$INSTDIR\paarfix.exe" 0 SW_SHOWNORMAL "" \
    "${DESCRIPTION}"
SectionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
  !insertmacro MUI_DESCRIPTION_TEXT ${SecProgram} "Das Spiel mit seinen Bildern und eine Verknüpfung im Startmenü."
  !insertmacro MUI_DESCRIPTION_TEXT ${SecDesktop} "Eine Verknüpfung zu Paarfix auf dem Desktop."
!insertmacro MUI_FUNCTION_DESCRIPTION_END

Function .onInit
  !if "${ARCH}" == "win64"
    ${IfNot} ${RunningX64}
      MessageBox MB_ICONSTOP "Diese Fassung von Paarfix braucht ein 64-Bit-Windows. Für dieses Windows gibt es \
        die 32-Bit-Fassung (paarfix-${VERSION}-win32-setup.exe)." /SD IDOK
      SetErrorLevel 1
      Quit
    ${EndIf}
  !endif
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/DESKTOP" $1
  ${IfNot} ${Errors}
    !insertmacro SelectSection ${SecDesktop}
  ${EndIf}
FunctionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\Paarfix.lnk"
  Delete "$DESKTOP\Paarfix.lnk"
  ; Only what the installer put there: a folder that holds something else stays.
  !include "${FILES}"
  Delete "$INSTDIR\paarfix.exe"
  Delete "$INSTDIR\autor@2x.bmp"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\LIESMICH.txt"
  Delete "$INSTDIR\${UNINSTALLER}"
  RMDir "$INSTDIR"
  ; The entry is this installation's unless a later one elsewhere took it over.
  ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 == "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
  ${EndIf}
SectionEnd
