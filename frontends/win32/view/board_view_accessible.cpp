// The board's IAccessible: its cells as simple elements, their names, places, states
// and locations, the focus and hit test, and the press as the default action.
#include "board_view_accessible.h"

#include <oleacc.h>

#include "platform/text.h"
#include "program/board_names.h"

namespace view {

namespace {

// Answers screen readers' questions about the board with one COM object that stands for the grid
// and addresses each cell by a child id. BoardViewAccessible makes the object at the first request
// for the client area and hands it out through oleacc, whose functions are looked up at run time.
// Each question is answered from the live AccessibleBoard, so nothing is cached that could go
// stale. Clients may hold the object longer than the board exists; the owner therefore cuts the
// link first, after which calls that need the board report a disconnection.
constexpr GUID IidUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
constexpr GUID IidDispatch = {0x00020400, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
constexpr GUID IidAccessible = {0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

// The system libraries' functions, loaded at the first use; each library stays
// loaded to the end of the process, as an import would.
struct Libraries {
    using LresultFromObjectFn = LRESULT(WINAPI*)(REFIID, WPARAM, LPUNKNOWN);
    using CreateStdAccessibleObjectFn = HRESULT(WINAPI*)(HWND, LONG, REFIID, void**);
    using CoInitializeExFn = HRESULT(WINAPI*)(void*, DWORD);
    using SysAllocStringLenFn = BSTR(WINAPI*)(const OLECHAR*, UINT);

    LresultFromObjectFn lresultFromObject = nullptr;
    CreateStdAccessibleObjectFn createStdAccessibleObject = nullptr;
    CoInitializeExFn coInitializeEx = nullptr;
    SysAllocStringLenFn sysAllocStringLen = nullptr;

    // All four are needed; if one is missing, answer creates no object at all, so the object's
    // methods can call them without testing.
    bool ready() const { return lresultFromObject && createStdAccessibleObject && coInitializeEx && sysAllocStringLen; }

    static const Libraries& get()
    {
        // A local static is set up once, at the first call. CoInitializeEx therefore runs on the
        // thread that asks first, which is the one handling the board's WM_GETOBJECT.
        static const Libraries libraries = [] {
            Libraries l;
            const auto find = [](const wchar_t* library, const char* name) -> FARPROC {
                HMODULE module = LoadLibraryW(library);
                return module ? GetProcAddress(module, name) : nullptr;
            };
            l.lresultFromObject = reinterpret_cast<LresultFromObjectFn>(
                reinterpret_cast<void*>(find(L"oleacc.dll", "LresultFromObject")));
            l.createStdAccessibleObject = reinterpret_cast<CreateStdAccessibleObjectFn>(
                reinterpret_cast<void*>(find(L"oleacc.dll", "CreateStdAccessibleObject")));
            l.coInitializeEx
                = reinterpret_cast<CoInitializeExFn>(reinterpret_cast<void*>(find(L"ole32.dll", "CoInitializeEx")));
            l.sysAllocStringLen = reinterpret_cast<SysAllocStringLenFn>(
                reinterpret_cast<void*>(find(L"oleaut32.dll", "SysAllocStringLen")));
            // The object is handed out through COM, which the thread must have
            // joined; an apartment joined before, in any mode, serves as well.
            if (l.coInitializeEx)
                l.coInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
            return l;
        }();
        return libraries;
    }
};

// The length is passed along, so an empty value still yields a valid empty BSTR and S_OK. The
// caller receives ownership of the string.
HRESULT text(BSTR* out, const std::wstring& value)
{
    *out = Libraries::get().sysAllocStringLen(value.data(), UINT(value.size()));
    return *out ? S_OK : E_OUTOFMEMORY;
}

void setI4(VARIANT* out, LONG value)
{
    out->vt = VT_I4;
    out->lVal = value;
}

} // namespace

// Lifetime is governed by the reference count alone, while board_ is a borrowed pointer that
// disconnect clears. Every method that uses the board tests it first, directly or through cellOf.
class AccessibleObject : public IAccessible {
public:
    explicit AccessibleObject(AccessibleBoard* board) : board_(board) {}
    // The board is gone: every question after this says so.
    void disconnect() { board_ = nullptr; }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override
    {
        if (!out)
            return E_POINTER;
        // One pointer serves all three interfaces, because IAccessible derives from IDispatch and
        // that from IUnknown.
        if (IsEqualGUID(iid, IidUnknown) || IsEqualGUID(iid, IidDispatch) || IsEqualGUID(iid, IidAccessible)) {
            *out = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ULONG(InterlockedIncrement(&references_)); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        // The count is kept in a local, since the members may no longer be read after the delete.
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0)
            delete this;
        return ULONG(left);
    }

    // IDispatch: screen readers call the interface directly.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override
    {
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return E_NOTIMPL;
    }

    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override
    {
        *parent = nullptr;
        if (!board_)
            return RPC_E_DISCONNECTED;
        // The parent of the client area is the standard object for the whole window, which
        // supplies the frame and the way up to the other windows.
        return Libraries::get().createStdAccessibleObject(board_->boardWindow(), OBJID_WINDOW, IidDispatch,
                                                          reinterpret_cast<void**>(parent));
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override
    {
        if (!board_)
            return RPC_E_DISCONNECTED;
        *count = board_->colCount() * board_->rowCount();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override
    {
        *out = nullptr;
        int col = 0;
        int row = 0;
        const HRESULT valid = cellOf(child, col, row);
        // S_FALSE with a null pointer tells the client that the child exists but has no object of
        // its own, so it asks this object with the child's id. Every other result of cellOf, a
        // disconnection included, becomes E_INVALIDARG here.
        return valid == S_OK ? S_FALSE : E_INVALIDARG;  // the cells are simple elements
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override
    {
        *name = nullptr;
        // The grid itself is tested first here and in the methods below, because its id is 0 and
        // cellOf accepts only ids from 1 on.
        if (isSelf(child))
            return board_ ? text(name, L"Tisch") : RPC_E_DISCONNECTED;
        int col = 0;
        int row = 0;
        if (const HRESULT valid = cellOf(child, col, row); valid != S_OK)
            return valid;
        // The name follows what the cell showed when it was last painted, so a screen reader
        // learns no more than a player can see.
        return text(name, platform::wide(board_->cellName(col, row)));
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT, BSTR* value) override
    {
        *value = nullptr;
        return DISP_E_MEMBERNOTFOUND;
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override
    {
        *description = nullptr;
        if (isSelf(child))
            return board_ ? S_FALSE : RPC_E_DISCONNECTED;
        int col = 0;
        int row = 0;
        if (const HRESULT valid = cellOf(child, col, row); valid != S_OK)
            return valid;
        return text(description, platform::wide(program::CellPlace(col, row)));
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override
    {
        // Set before any test, so that the caller finds an empty variant on failure.
        role->vt = VT_EMPTY;
        if (isSelf(child)) {
            if (!board_)
                return RPC_E_DISCONNECTED;
            setI4(role, ROLE_SYSTEM_TABLE);
            return S_OK;
        }
        int col = 0;
        int row = 0;
        if (const HRESULT valid = cellOf(child, col, row); valid != S_OK)
            return valid;
        setI4(role, ROLE_SYSTEM_CELL);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override
    {
        state->vt = VT_EMPTY;
        if (!board_)
            return RPC_E_DISCONNECTED;
        HWND hwnd = board_->boardWindow();
        LONG s = STATE_SYSTEM_FOCUSABLE;
        // These two flags describe the window but are given for cells too: on a disabled board
        // every cell is unavailable.
        if (!IsWindowEnabled(hwnd))
            s |= STATE_SYSTEM_UNAVAILABLE;
        if (!IsWindowVisible(hwnd))
            s |= STATE_SYSTEM_INVISIBLE;
        if (isSelf(child)) {
            if (board_->focused())
                s |= STATE_SYSTEM_FOCUSED;
        } else {
            int col = 0;
            int row = 0;
            if (const HRESULT valid = cellOf(child, col, row); valid != S_OK)
                return valid;
            s |= STATE_SYSTEM_SELECTABLE;
            // The current cell counts as selected even without the focus. With the focus, both the
            // grid and this cell report being focused, and the other cells do not.
            if (board_->currentCell() == game::Cell{col, row}) {
                s |= STATE_SYSTEM_SELECTED;
                if (board_->focused())
                    s |= STATE_SYSTEM_FOCUSED;
            }
        }
        setI4(state, s);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR* help) override
    {
        *help = nullptr;
        return DISP_E_MEMBERNOTFOUND;
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT, LONG* topic) override
    {
        *file = nullptr;
        *topic = 0;
        return DISP_E_MEMBERNOTFOUND;
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT, BSTR* shortcut) override
    {
        *shortcut = nullptr;
        return DISP_E_MEMBERNOTFOUND;
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override
    {
        focus->vt = VT_EMPTY;
        if (!board_)
            return RPC_E_DISCONNECTED;
        // Without the focus the answer is still S_OK, with the variant left empty.
        if (board_->focused())
            setI4(focus, childId(board_->currentCell()));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override
    {
        selection->vt = VT_EMPTY;
        if (!board_)
            return RPC_E_DISCONNECTED;
        // A single cell is reported, the current one, whether or not the board has the focus.
        setI4(selection, childId(board_->currentCell()));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override
    {
        *action = nullptr;
        if (isSelf(child))
            return board_ ? S_FALSE : RPC_E_DISCONNECTED;
        int col = 0;
        int row = 0;
        if (const HRESULT valid = cellOf(child, col, row); valid != S_OK)
            return valid;
        return text(action, L"Drücken");
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG, VARIANT) override { return DISP_E_MEMBERNOTFOUND; }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) override
    {
        *left = *top = *width = *height = 0;
        RECT bounds{};
        if (isSelf(child)) {
            if (!board_)
                return RPC_E_DISCONNECTED;
            // This is the client area without the frame, starting at (0, 0).
            GetClientRect(board_->boardWindow(), &bounds);
        } else {
            int col = 0;
            int row = 0;
            if (const HRESULT valid = cellOf(child, col, row); valid != S_OK)
                return valid;
            bounds = board_->cellBounds(col, row);
        }
        POINT corner{bounds.left, bounds.top};
        // Only the corner is converted to screen coordinates; the size is the same in both. board_
        // is not null here, since both branches have tested it.
        ClientToScreen(board_->boardWindow(), &corner);
        *left = corner.x;
        *top = corner.y;
        *width = bounds.right - bounds.left;
        *height = bounds.bottom - bounds.top;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override
    {
        end->vt = VT_EMPTY;
        if (!board_)
            return RPC_E_DISCONNECTED;
        const LONG count = board_->colCount() * board_->rowCount();
        // Zero stands for no target, as cell ids start at 1; the range test at the end turns it
        // into S_FALSE.
        LONG to = 0;
        if (isSelf(start)) {
            if (direction == NAVDIR_FIRSTCHILD)
                to = 1;
            else if (direction == NAVDIR_LASTCHILD)
                to = count;
            else
                return S_FALSE;  // the window's own object navigates among the windows
        } else {
            int col = 0;
            int row = 0;
            if (const HRESULT valid = cellOf(start, col, row); valid != S_OK)
                return valid;
            const LONG id = childId({col, row});
            const int cols = board_->colCount();
            // On a board of 4 columns and 3 rows, id 5 is the first cell of the second row:
            // previous gives 4, up gives 1, down gives 9, and left gives 0 and so no target. Down
            // from 9 gives 13, which is beyond 12 and is refused below.
            switch (direction) {
            case NAVDIR_NEXT: to = id + 1; break;
            case NAVDIR_PREVIOUS: to = id - 1; break;
            // Right and left must test the edge themselves, because the neighbouring id would lie
            // in another row and still be in range. Next and previous run on across the rows.
            case NAVDIR_RIGHT: to = col + 1 < cols ? id + 1 : 0; break;
            case NAVDIR_LEFT: to = col > 0 ? id - 1 : 0; break;
            case NAVDIR_DOWN: to = id + cols; break;
            case NAVDIR_UP: to = id - cols; break;
            default: return S_FALSE;
            }
        }
        if (to < 1 || to > count)
            return S_FALSE;
        setI4(end, to);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* hit) override
    {
        hit->vt = VT_EMPTY;
        if (!board_)
            return RPC_E_DISCONNECTED;
        HWND hwnd = board_->boardWindow();
        POINT point{x, y};
        ScreenToClient(hwnd, &point);
        RECT client;
        GetClientRect(hwnd, &client);
        // A point outside the client area belongs to no part of the board; the variant stays
        // empty.
        if (!PtInRect(&client, point))
            return S_FALSE;
        // Each cell is tested by its real bounds and not by division, since lines lie between the
        // cells. A point on a line matches no cell and is reported as the grid itself.
        for (int row = 0; row < board_->rowCount(); ++row)
            for (int col = 0; col < board_->colCount(); ++col) {
                const RECT cell = board_->cellBounds(col, row);
                if (PtInRect(&cell, point)) {
                    setI4(hit, childId({col, row}));
                    return S_OK;
                }
            }
        setI4(hit, CHILDID_SELF);
        return S_OK;
    }
    // A left press and release at the cell's centre, posted to the board as the mouse
    // posts them: the board makes the cell current and tells its owner of the press.
    // A disabled board, or one behind a modal box, takes none, as with the mouse.
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override
    {
        if (isSelf(child))
            return board_ ? DISP_E_MEMBERNOTFOUND : RPC_E_DISCONNECTED;
        int col = 0;
        int row = 0;
        if (const HRESULT valid = cellOf(child, col, row); valid != S_OK)
            return valid;
        HWND hwnd = board_->boardWindow();
        // A modal box disables the top-level window and not the board, so both are tested. The
        // answer is S_OK although nothing is posted.
        if (!IsWindowEnabled(hwnd) || !IsWindowEnabled(GetAncestor(hwnd, GA_ROOT)))
            return S_OK;
        const RECT cell = board_->cellBounds(col, row);
        // The right and bottom edges are exclusive, hence the 1 taken off: a cell from 10 to 15
        // covers pixels 10 to 14, and (10 + 15 - 1) / 2 is 12, its middle.
        const LPARAM at = MAKELPARAM((cell.left + cell.right - 1) / 2, (cell.top + cell.bottom - 1) / 2);
        // Posting returns at once, so the screen reader does not wait while the owner handles the
        // press. The release must follow, or a drag begun by the press would stay open.
        PostMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, at);
        PostMessageW(hwnd, WM_LBUTTONUP, 0, at);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

private:
    // Private, so that the object can be ended only through Release.
    virtual ~AccessibleObject() = default;

    static bool isSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }
    // Ids count row by row from 1, and cellOf is the inverse. With 4 columns, cell (2, 1) has id 1
    // * 4 + 2 + 1 = 7; back again, 6 % 4 is column 2 and 6 / 4 is row 1.
    LONG childId(game::Cell cell) const { return cell.row * board_->colCount() + cell.col + 1; }
    // The cell of a child id, S_OK; E_INVALIDARG for no cell, RPC_E_DISCONNECTED once
    // the board is gone.
    HRESULT cellOf(const VARIANT& child, int& col, int& row) const
    {
        if (!board_)
            return RPC_E_DISCONNECTED;
        // This also guards the division below: with no columns the count is 0 and every id is
        // refused.
        if (child.vt != VT_I4 || child.lVal < 1 || child.lVal > board_->colCount() * board_->rowCount())
            return E_INVALIDARG;
        col = int(child.lVal - 1) % board_->colCount();
        row = int(child.lVal - 1) / board_->colCount();
        return S_OK;
    }

    AccessibleBoard* board_;
    // The first reference belongs to BoardViewAccessible, which gives it back in its destructor.
    LONG references_ = 1;
};

BoardViewAccessible::~BoardViewAccessible()
{
    if (object_) {
        // Disconnecting has to come before the release, because a screen reader may still hold
        // references that keep the object alive after the board is gone.
        object_->disconnect();
        object_->Release();
    }
}

LRESULT BoardViewAccessible::answer(WPARAM wParam, LPARAM lParam)
{
    // Only the low 32 bits are compared: the id is a negative number and may arrive in a 64-bit
    // lParam with or without its sign extended.
    if (static_cast<DWORD>(lParam) != static_cast<DWORD>(OBJID_CLIENT))
        return 0;
    const Libraries& libraries = Libraries::get();
    if (!libraries.ready())
        return 0;
    // One object serves all requests. It is made only after the libraries proved complete, as its
    // methods depend on them.
    if (!object_)
        object_ = new AccessibleObject(&board_);
    const LRESULT result = libraries.lresultFromObject(IidAccessible, wParam, object_);
    // A negative result is an error code. It becomes 0, which the board takes as no answer and
    // leaves to the default handling.
    return result > 0 ? result : 0;
}

void BoardViewAccessible::nameChanged(int col, int row) const
{
    // The child id must be formed as in AccessibleObject::childId, or clients would ask about the
    // wrong cell.
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, board_.boardWindow(), OBJID_CLIENT, row * board_.colCount() + col + 1);
}

void BoardViewAccessible::focusMoved() const
{
    // Without the focus no event is sent, since it would draw the screen reader away from the
    // control that has it.
    if (!board_.focused())
        return;
    const game::Cell cell = board_.currentCell();
    NotifyWinEvent(EVENT_OBJECT_FOCUS, board_.boardWindow(), OBJID_CLIENT,
                   cell.row * board_.colCount() + cell.col + 1);
}

} // namespace view
