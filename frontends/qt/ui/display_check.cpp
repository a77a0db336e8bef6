// The display check at program start: which platforms Qt would try, and whether each one's display answers.
#include "display_check.h"

#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <xcb/xcb.h>

namespace ui {

namespace {

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The value after Qt's argument name (-name or --name), or empty; as with Qt, the
// last one counts.
std::string Argument(int argc, char** argv, std::string_view name)
{
    std::string value;
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view arg = argv[i] ? argv[i] : "";
        if (arg.starts_with("--"))
            arg.remove_prefix(1);
        if (arg.starts_with('-') && arg.substr(1) == name && argv[i + 1])
            value = argv[++i];
    }
    return value;
}

std::vector<std::string> Split(const std::string& list, char separator)
{
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (;;) {
        const auto end = list.find(separator, start);
        parts.push_back(list.substr(start, end - start));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

// Why the X server named by display (or by DISPLAY when display is empty) cannot
// be reached; empty when a connection opens.
std::string XProblem(const std::string& display)
{
    const std::string name = display.empty() ? Environment("DISPLAY") : display;
    if (name.empty())
        return "DISPLAY ist nicht gesetzt";
    xcb_connection_t* connection = xcb_connect(name.c_str(), nullptr);
    const bool failed = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    return failed ? "die X-Anzeige \"" + name + "\" lässt sich nicht öffnen" : std::string();
}

// Why the Wayland compositor cannot be reached: its socket, named as the Wayland
// client library names it, takes no connection.
std::string WaylandProblem()
{
    std::string name = Environment("WAYLAND_DISPLAY");
    if (name.empty())
        name = "wayland-0";
    std::string path = name;
    if (name.front() != '/') {
        const std::string runtime = Environment("XDG_RUNTIME_DIR");
        if (runtime.empty())
            return "die Wayland-Anzeige \"" + name + "\" lässt sich nicht öffnen: XDG_RUNTIME_DIR ist nicht gesetzt";
        path = runtime + '/' + name;
    }
    const std::string problem = "die Wayland-Anzeige \"" + name + "\" lässt sich nicht öffnen";
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return problem;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return problem;
    const bool connected = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return connected ? std::string() : problem;
}

} // namespace

std::string MissingDisplay(int argc, char** argv)
{
    std::string requested = Argument(argc, argv, "platform");
    if (requested.empty())
        requested = Environment("QT_QPA_PLATFORM");
    std::vector<std::string> platforms;
    if (!requested.empty()) {
        platforms = Split(requested, ';');
    } else {
        if (!Environment("WAYLAND_DISPLAY").empty() || Environment("XDG_SESSION_TYPE") == "wayland")
            platforms.push_back("wayland");
        platforms.push_back("xcb");
    }

    // Qt tries the platforms in turn and gives up only when none starts.
    std::string problems;
    for (const std::string& entry : platforms) {
        const std::string plugin = Split(entry, ':').front();
        std::string problem;
        if (plugin == "xcb")
            problem = XProblem(Argument(argc, argv, "display"));
        else if (plugin.starts_with("wayland"))
            problem = WaylandProblem();
        else
            return {};  // a platform without a display, or one Qt reports on itself
        if (problem.empty())
            return {};
        problems += (problems.empty() ? "" : "; ") + problem;
    }
    return problems.empty() ? std::string() : "keine Anzeige: " + problems;
}

} // namespace ui
