# Assembles the static site (cmake -P): the page from PAGE with its style sheet and
# its first script; its other scripts joined into one with the windows' descriptions from DATA and
# the glue of the program built in PROGRAM; the program's code, the fonts, the icons,
# the author picture and the pictures DATA lists; the service worker with the list of
# every file and a digest of them all; then the zip ZIP of the whole site.
cmake_minimum_required(VERSION 3.25)
foreach(required PAGE TOP SITE ZIP DATA PROGRAM)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "assemble_site.cmake: ${required} is not set")
  endif()
endforeach()

set(files)  # the site's files, as URLs relative to the site
set(paths)  # the same files as paths in the site's folder
macro(place from to)
  get_filename_component(dir "${SITE}/${to}" DIRECTORY)
  file(MAKE_DIRECTORY "${dir}")
  file(COPY_FILE "${from}" "${SITE}/${to}" ONLY_IF_DIFFERENT)
endmacro()

file(READ "${DATA}" listing)

# Writes the content of the variable named var as the site's file name; a file whose
# content stays keeps its time, so that nothing after it runs again.
function(write_if_changed name var)
  file(WRITE "${SITE}/${name}.new" "${${var}}")
  file(COPY_FILE "${SITE}/${name}.new" "${SITE}/${name}" ONLY_IF_DIFFERENT)
  file(REMOVE "${SITE}/${name}.new")
endfunction()

# The page's scripts, in the order they build on each other, then the program's
# glue, which finds the Module the page set up: one request where there were two.
string(JSON layouts GET "${listing}" layouts)
string(JSON sharp GET "${listing}" sharp)
# The first line asks the browser to compile every function while the file streams
# in, off the page's thread, instead of at each function's first call: nearly all of
# them run before the first paint.
set(script "//# allFunctionsCalledOnLoad\n")
string(APPEND script "// The windows' descriptions, written from the core's layouts when the site was built.\n")
string(APPEND script "const PaarfixLayouts = ${layouts};\n")
string(APPEND script "// Each slot file's twice-size file, as the program names them.\n")
string(APPEND script "const PaarfixSharp = ${sharp};\n")
string(JSON sets GET "${listing}" sets)
string(APPEND script "// Each set's files, in the order a set change reads them.\nconst PaarfixSets = ${sets};\n")
foreach(part queue windows menu main_window boxes help page)
  file(READ "${PAGE}/js/${part}.js" text)
  string(APPEND script "${text}\n")
endforeach()
file(READ "${PROGRAM}/paarfix.js" glue)
string(APPEND script "${glue}\n")
write_if_changed(paarfix.js script)
place("${PROGRAM}/paarfix.wasm" paarfix.wasm)

# The page, its style sheet and its first script, which loads the start-up pictures;
# their list is the program's own.
string(JSON start GET "${listing}" start)
string(JSON startSharp GET "${listing}" startSharp)
file(READ "${PAGE}/js/start.js" first)
string(REPLACE "@START_FILES@" "${start}" first "${first}")
string(REPLACE "@START_SHARP_FILES@" "${startSharp}" first "${first}")
write_if_changed(start.js first)
place("${PAGE}/index.html" index.html)
place("${PAGE}/page.css" page.css)

place("${PAGE}/manifest.webmanifest" manifest.webmanifest)
foreach(font paarfix-sans.woff2 paarfix-sans-bold.woff2 LICENSE.txt)
  place("${PAGE}/fonts/${font}" "fonts/${font}")
endforeach()
foreach(glyph minimize.png close.png bubble.svg error.svg)
  place("${PAGE}/glyphs/${glyph}" "glyphs/${glyph}")
endforeach()
place("${TOP}/resources/paarfix-32.png" icons/paarfix-32.png)
foreach(size 48 64 128 256)
  place("${TOP}/resources/icons/paarfix-${size}.png" "icons/paarfix-${size}.png")
endforeach()
place("${TOP}/resources/autor.bmp" autor.bmp)
place("${TOP}/resources/autor@2x.bmp" autor@2x.bmp)
list(APPEND files "./" index.html start.js page.css paarfix.js paarfix.wasm manifest.webmanifest
     fonts/paarfix-sans.woff2 fonts/paarfix-sans-bold.woff2 icons/paarfix-32.png icons/paarfix-48.png
     icons/paarfix-64.png icons/paarfix-128.png icons/paarfix-256.png autor.bmp
     glyphs/minimize.png glyphs/close.png glyphs/bubble.svg glyphs/error.svg)
set(sharpFiles "autor@2x.bmp")  # the twice-size pictures, kept only where a screen uses them
set(paths ${files} autor@2x.bmp)
list(REMOVE_ITEM paths "./")

string(JSON count LENGTH "${listing}" pictures)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON file GET "${listing}" pictures ${i} file)
  string(JSON url GET "${listing}" pictures ${i} url)
  if(NOT EXISTS "${TOP}/${file}")
    message(FATAL_ERROR "assemble_site.cmake: the picture ${file} is missing")
  endif()
  place("${TOP}/${file}" "${file}")
  if(file MATCHES "@2x\\.bmp$")
    list(APPEND sharpFiles "${url}")
  else()
    list(APPEND files "${url}")
  endif()
  list(APPEND paths "${file}")
endforeach()

# The digest names the service worker's store, so that a new build replaces it.
set(digests "")
foreach(path IN LISTS paths)
  if(NOT EXISTS "${SITE}/${path}")
    message(FATAL_ERROR "assemble_site.cmake: ${path} is not on the site")
  endif()
  file(SHA256 "${SITE}/${path}" digest)
  string(APPEND digests "${digest}\n")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING "${version}" 0 16 version)
set(list "")
foreach(url IN LISTS files)
  string(APPEND list "\n  \"${url}\",")
endforeach()
file(READ "${PAGE}/sw.js" worker)
string(REPLACE "@VERSION@" "${version}" worker "${worker}")
string(REPLACE "@FILES@" "[${list}\n]" worker "${worker}")
list(JOIN sharpFiles "\", \"" sharpList)
string(REPLACE "@SHARP@" "[\"${sharpList}\"]" worker "${worker}")
file(WRITE "${SITE}/sw.js" "${worker}")

file(REMOVE "${ZIP}")
file(GLOB_RECURSE entries RELATIVE "${SITE}" "${SITE}/*")
list(SORT entries)
# libarchive reads the names in the locale's encoding: under the C locale (no LANG) it
# cannot open "Herz König.bmp". C.UTF-8 is in every Debian 12 system.
execute_process(COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C.UTF-8
                        "${CMAKE_COMMAND}" -E tar cf "${ZIP}" --format=zip -- ${entries}
                WORKING_DIRECTORY "${SITE}" RESULT_VARIABLE zipped)
if(NOT zipped EQUAL 0)
  message(FATAL_ERROR "assemble_site.cmake: writing ${ZIP} failed")
endif()
