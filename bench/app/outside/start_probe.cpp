// SPDX-License-Identifier: GPL-3.0-or-later
// Watches one program start on the X display of DISPLAY and prints, on one line, the
// milliseconds from its start to the first window mapped on the screen, to the last change of
// the screen, and its peak memory (VmHWM) in KiB:
//
//     start_probe [--quiet MS] [--frames DIR] PROGRAM [ARG...]
//
// The screen counts as complete once it has stayed the same for the quiet time (1500 ms)
// after the map; the program is then ended. With --frames, each picture the screen showed after
// the map is written into DIR as NNN-TIMEms.ppm, to see what came before the complete one.
// The screen is read back only when the server reports that it was drawn on (the DAMAGE
// extension), and a change of its pixels is dated by that report: reading the whole screen
// over and over would keep the server busy, and every request the program makes would wait
// behind a read. Before the start, the probe waits for the screen to be still, so that a window
// closing from an earlier run is not counted.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>
#include <xcb/damage.h>
#include <xcb/xcb.h>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start, Clock::time_point now) {
    return std::chrono::duration<double, std::milli>(now - start).count();
}

struct Screen {
    xcb_connection_t* connection;
    xcb_window_t root;
    std::uint16_t width, height;
    xcb_damage_damage_t damage;
    std::uint8_t damageNotify; // the response type of the damage reports
};

using ImageReply = std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)>;

// The whole screen's pixels, empty when the server refused them.
ImageReply grabScreen(const Screen& s) {
    const xcb_get_image_cookie_t cookie = xcb_get_image(s.connection, XCB_IMAGE_FORMAT_Z_PIXMAP,
                                                        s.root, 0, 0, s.width, s.height, ~0u);
    return {xcb_get_image_reply(s.connection, cookie, nullptr), &std::free};
}

std::optional<std::uint64_t> digestOf(const ImageReply& image) {
    if (!image)
        return std::nullopt;
    const std::uint8_t* data = xcb_get_image_data(image.get());
    const int length = xcb_get_image_data_length(image.get());
    std::uint64_t digest = 1469598103934665603ull;
    int i = 0;
    for (; i + 8 <= length; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, data + i, sizeof word);
        digest = (digest ^ word) * 1099511628211ull;
    }
    for (; i < length; ++i)
        digest = (digest ^ data[i]) * 1099511628211ull;
    return digest;
}

// Writes a 32-bit little-endian screen image as a PPM file.
void writeFrame(const Screen& s, const ImageReply& image, const std::string& path) {
    const int length = xcb_get_image_data_length(image.get());
    if (length < int(s.width) * s.height * 4)
        return;
    const std::uint8_t* data = xcb_get_image_data(image.get());
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << s.width << ' ' << s.height << "\n255\n";
    for (int i = 0; i < int(s.width) * s.height; ++i) {
        const char rgb[3] = {char(data[4 * i + 2]), char(data[4 * i + 1]), char(data[4 * i])};
        out.write(rgb, 3);
    }
}

// What the server reported since the last call: a window mapped on the root, the screen drawn on.
struct Seen {
    bool mapped = false;
    bool drawn = false;
};

Seen takeEvents(const Screen& s) {
    Seen seen;
    while (xcb_generic_event_t* event = xcb_poll_for_event(s.connection)) {
        const std::uint8_t type = event->response_type & 0x7f;
        if (type == XCB_MAP_NOTIFY) {
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            if (map->event == s.root && !map->override_redirect)
                seen.mapped = true;
        } else if (type == s.damageNotify) {
            seen.drawn = true;
        }
        std::free(event);
    }
    return seen;
}

// Waits up to the given milliseconds for the server to send something.
void awaitServer(const Screen& s, int ms) {
    pollfd fd{xcb_get_file_descriptor(s.connection), POLLIN, 0};
    poll(&fd, 1, ms);
}

// Reads the screen after what was reported drawn so far: whatever is drawn from now on is
// reported again.
std::optional<std::uint64_t> readDrawnScreen(const Screen& s, ImageReply* keep) {
    xcb_damage_subtract(s.connection, s.damage, XCB_NONE, XCB_NONE);
    ImageReply image = grabScreen(s);
    const std::optional<std::uint64_t> digest = digestOf(image);
    if (keep)
        *keep = std::move(image);
    return digest;
}

long peakMemoryKib(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    long value = -1;
    while (status >> key) {
        if (key == "VmHWM:") {
            status >> value;
            break;
        }
        status.ignore(1 << 12, '\n');
    }
    return value;
}

void waitForStillScreen(const Screen& s, double stillMs) {
    std::optional<std::uint64_t> last = readDrawnScreen(s, nullptr);
    Clock::time_point since = Clock::now();
    const Clock::time_point limit = since + std::chrono::seconds(20);
    while (Clock::now() < limit && millisecondsSince(since, Clock::now()) < stillMs) {
        awaitServer(s, 5);
        if (!takeEvents(s).drawn)
            continue;
        const std::optional<std::uint64_t> now = readDrawnScreen(s, nullptr);
        if (now != last) {
            last = now;
            since = Clock::now();
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    double quietMs = 1500.0;
    std::string framesDir;
    int first = 1;
    while (first + 1 < argc && argv[first][0] == '-') {
        if (std::strcmp(argv[first], "--quiet") == 0)
            quietMs = std::atof(argv[first + 1]);
        else if (std::strcmp(argv[first], "--frames") == 0)
            framesDir = argv[first + 1];
        else
            break;
        first += 2;
    }
    if (first >= argc || argv[first][0] == '-' || quietMs <= 0.0) {
        std::fprintf(stderr, "usage: start_probe [--quiet MS] [--frames DIR] PROGRAM [ARG...]\n");
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "start_probe: no X display\n");
        return 2;
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
    if (!damage || !damage->present) {
        std::fprintf(stderr, "start_probe: the X server has no DAMAGE extension\n");
        return 2;
    }
    std::free(xcb_damage_query_version_reply(
        connection,
        xcb_damage_query_version(connection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        nullptr));
    const xcb_screen_t* xscreen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const Screen s{connection,
                   xscreen->root,
                   xscreen->width_in_pixels,
                   xscreen->height_in_pixels,
                   xcb_generate_id(connection),
                   static_cast<std::uint8_t>(damage->first_event + XCB_DAMAGE_NOTIFY)};
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, s.root, XCB_CW_EVENT_MASK, &mask);
    // One report each time the screen is drawn on after a read.
    xcb_damage_create(connection, s.damage, s.root, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    xcb_flush(connection);

    waitForStillScreen(s, 300.0);
    takeEvents(s);
    const std::optional<std::uint64_t> before = readDrawnScreen(s, nullptr);

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[first], argv + first);
        std::perror("start_probe: exec");
        _exit(127);
    }
    if (pid < 0) {
        std::perror("start_probe: fork");
        return 1;
    }

    // Nothing of the program is on the screen before its window is mapped: until then only
    // the map is watched, to the millisecond.
    std::optional<double> mapped;
    bool exited = false;
    bool drawn = false;
    while (!mapped && !exited && millisecondsSince(start, Clock::now()) < 30000.0) {
        awaitServer(s, 1);
        const Seen seen = takeEvents(s);
        drawn = drawn || seen.drawn;
        if (seen.mapped)
            mapped = millisecondsSince(start, Clock::now());
        exited = waitpid(pid, nullptr, WNOHANG) == pid;
    }
    double complete = 0.0;
    std::vector<std::pair<double, ImageReply>> frames;
    std::optional<std::uint64_t> last = before;
    Clock::time_point noticed = Clock::now();
    Clock::time_point lastChange = noticed;
    while (mapped && !exited) {
        if (drawn) {
            drawn = false;
            ImageReply image(nullptr, &std::free);
            const std::optional<std::uint64_t> digest = readDrawnScreen(s, &image);
            if (digest != last) {
                last = digest;
                lastChange = noticed;
                complete = millisecondsSince(start, noticed);
                // Written once the program is ended, so as not to slow the watch.
                if (!framesDir.empty() && image)
                    frames.emplace_back(complete, std::move(image));
            }
        }
        const Clock::time_point now = Clock::now();
        const double left = quietMs - millisecondsSince(lastChange, now);
        if (left <= 0.0 || millisecondsSince(start, now) > 30000.0)
            break;
        awaitServer(s, std::min(50, int(left) + 1));
        if (takeEvents(s).drawn) {
            drawn = true;
            noticed = Clock::now();
        }
        exited = waitpid(pid, nullptr, WNOHANG) == pid;
    }
    const long peak = exited ? -1 : peakMemoryKib(pid);
    if (!exited) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    for (std::size_t i = 0; i < frames.size(); ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "/%03zu-%07.1fms.ppm", i, frames[i].first);
        writeFrame(s, frames[i].second, framesDir + name);
    }
    xcb_disconnect(connection);
    if (!mapped || exited) {
        std::fprintf(stderr, "start_probe: %s\n",
                     exited ? "the program ended before its screen was still" : "no window");
        return 1;
    }
    std::printf("%.1f %.1f %ld\n", *mapped, complete, peak);
    return 0;
}
