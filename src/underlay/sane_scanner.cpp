/*
 * Drives a SANE scanner from starting the library to a finished page. Devices and Acquire both
 * start the library when that has not happened yet, and the destructor shuts it down only after a
 * successful start. Acquire opens the device, asks for colour, starts the scan, reads the frame's
 * parameters and then its bytes, which PageOf turns into a 32-bit image. Failed SANE calls there
 * leave their status in lastStatus_, which DecodeError reads, so its text belongs to the latest
 * stored failure.
 */
#include "underlay/sane_scanner.h"

#include <sane/sane.h>
#include <sane/saneopts.h>

#include <QImage>
#include <cstring>
#include <memory>

#include "underlay/imaging.h"

namespace underlay {

namespace {

// SANE wants a cancel to end a scan even after its last byte, so it comes before the close. Every
// return from Acquire after a successful open passes through here.
struct HandleCloser {
    void operator()(void* h) const {
        sane_cancel(static_cast<SANE_Handle>(h));
        sane_close(static_cast<SANE_Handle>(h));
    }
};
using SaneDevice = std::unique_ptr<void, HandleCloser>;

// Colour when the device offers it; the device's own mode otherwise.
void ChooseColourMode(SANE_Handle h) {
    SANE_Int count = 0;
    // Option 0 holds the number of options, itself included, so the search runs from 1 to count -
    // 1.
    if (sane_control_option(h, 0, SANE_ACTION_GET_VALUE, &count, nullptr) != SANE_STATUS_GOOD) return;
    for (SANE_Int i = 1; i < count; ++i) {
        const SANE_Option_Descriptor* d = sane_get_option_descriptor(h, i);
        if (d == nullptr || d->name == nullptr || std::strcmp(d->name, SANE_NAME_SCAN_MODE) != 0) continue;
        if (d->type != SANE_TYPE_STRING || d->constraint_type != SANE_CONSTRAINT_STRING_LIST) return;
        if (!SANE_OPTION_IS_SETTABLE(d->cap)) return;
        for (const SANE_String_Const* s = d->constraint.string_list; *s != nullptr; ++s) {
            if (std::strcmp(*s, SANE_VALUE_SCAN_MODE_COLOR) != 0) continue;
            // The buffer has the size the option declares, since the backend may use all of it.
            // Copying one byte less keeps the closing zero.
            std::string value(static_cast<size_t>(d->size > 0 ? d->size : 1), '\0');
            std::strncpy(value.data(), SANE_VALUE_SCAN_MODE_COLOR, value.size() - 1);
            // The status is not examined: the parameters fetched after the start tell which format
            // arrives.
            sane_control_option(h, i, SANE_ACTION_SET_VALUE, value.data(), nullptr);
            return;
        }
        return;
    }
}

// The bytes a line of the frame must hold at least.
qint64 LineBytes(const SANE_Parameters& p) {
    // Holds for the formats Acquire accepts. 2550 pixels need 7650 bytes in RGB, 2550 in 8-bit
    // grey and (2550 + 7) / 8 = 319 in line art.
    const qint64 ppl = p.pixels_per_line;
    if (p.format == SANE_FRAME_RGB) return ppl * 3;
    return p.depth == 1 ? (ppl + 7) / 8 : ppl;
}

// The data must hold lines * bytes_per_line bytes. Rows are stepped by bytes_per_line because a
// line may carry padding after its pixels. In line art the leftmost pixel is the highest bit: x =
// 10 is byte 1, mask 0x20.
QImage PageOf(const SANE_Parameters& p, const std::vector<unsigned char>& data, int lines) {
    const int w = p.pixels_per_line;
    const qsizetype bpl = p.bytes_per_line;
    QImage out(w, lines, QImage::Format_RGB32);
    if (out.isNull()) return out;
    for (int y = 0; y < lines; ++y) {
        const unsigned char* in = data.data() + y * bpl;
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        if (p.format == SANE_FRAME_RGB) {
            for (int x = 0; x < w; ++x) row[x] = qRgb(in[3 * x], in[3 * x + 1], in[3 * x + 2]);
        } else if (p.depth == 1) {
            // A set bit is black in SANE's line art.
            for (int x = 0; x < w; ++x)
                row[x] = (in[x / 8] & (0x80 >> (x % 8))) != 0 ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
        } else {
            for (int x = 0; x < w; ++x) row[x] = qRgb(in[x], in[x], in[x]);
        }
    }
    return out;
}

}  // namespace

// Statuses without a case of their own, such as a refused access, become ScanOther.
int ScanErrorOfSaneStatus(int status) {
    switch (status) {
        case SANE_STATUS_GOOD:
            return ScanOk;
        case SANE_STATUS_CANCELLED:
            return ScanCancelled;
        case SANE_STATUS_NO_MEM:
            return ScanNoMemory;
        case SANE_STATUS_DEVICE_BUSY:
            return ScanBusy;
        case SANE_STATUS_IO_ERROR:
        case SANE_STATUS_JAMMED:
        case SANE_STATUS_NO_DOCS:
        case SANE_STATUS_COVER_OPEN:
            return ScanDeviceFault;
        case SANE_STATUS_UNSUPPORTED:
            return ScanUnsupported;
        case SANE_STATUS_INVAL:
            return ScanInvalid;
        default:
            return ScanOther;
    }
}

SaneScanner::~SaneScanner() {
    if (initialised_) sane_exit();
}

// A failed start leaves the flag false, so the next call tries again.
bool SaneScanner::Initialise() {
    if (initialised_) return true;
    SANE_Int version = 0;
    initialised_ = sane_init(&version, nullptr) == SANE_STATUS_GOOD;
    return initialised_;
}

std::vector<ScanDevice> SaneScanner::Devices(int& error) {
    error = ScanOk;
    std::vector<ScanDevice> devices;
    if (!initialised_ && !Initialise()) {
        error = ScanOther;
        return devices;
    }
    const SANE_Device** list = nullptr;
    // SANE_FALSE asks for devices reached over the network as well as local ones.
    const SANE_Status status = sane_get_devices(&list, SANE_FALSE);
    // A good status without a list is reported as a device fault.
    if (status != SANE_STATUS_GOOD || list == nullptr) {
        lastStatus_ = status;
        error = ScanErrorOfSaneStatus(status == SANE_STATUS_GOOD ? SANE_STATUS_IO_ERROR : status);
        return devices;
    }
    // The list ends with a null pointer and belongs to SANE, so its texts are copied out.
    for (const SANE_Device** d = list; *d != nullptr; ++d) {
        auto text = [](const char* s) { return std::string(s != nullptr ? s : ""); };
        devices.push_back(
            {text((*d)->name), text((*d)->vendor) + " " + text((*d)->model) + " (" + text((*d)->type) + ")"});
    }
    return devices;
}

ScanOutcome SaneScanner::Acquire(const std::string& device, const std::function<bool()>& keepGoing) {
    auto fail = [this](int status) {
        lastStatus_ = status;
        return ScanOutcome{ScanErrorOfSaneStatus(status), {}};
    };
    if (!initialised_ && !Initialise()) return {ScanOther, {}};
    SANE_Handle raw = nullptr;
    SANE_Status status = sane_open(device.c_str(), &raw);
    if (status != SANE_STATUS_GOOD || raw == nullptr) {
        lastStatus_ = status;
        // An invalid argument on opening means the name fits no device, hence ScanNoDevice rather
        // than ScanInvalid.
        return {status == SANE_STATUS_INVAL ? ScanNoDevice : ScanErrorOfSaneStatus(status), {}};
    }
    const SaneDevice handle(raw);
    // The mode must be set before the start, and the parameters are only certain after it.
    ChooseColourMode(raw);
    status = sane_start(raw);
    if (status != SANE_STATUS_GOOD) return fail(status);
    SANE_Parameters p{};
    status = sane_get_parameters(raw, &p);
    if (status != SANE_STATUS_GOOD) return fail(status);
    // Just single-frame pages are taken; a device that sends red, green and blue as separate
    // frames fails the last_frame test below.
    const bool readable = (p.format == SANE_FRAME_RGB && p.depth == 8) ||
                          (p.format == SANE_FRAME_GRAY && (p.depth == 8 || p.depth == 1));
    if (!readable || !p.last_frame) {
        // The frame is read off and dropped, within the cap, before the device is closed: some
        // backends' readers stall a cancel while they still hold data.
        unsigned char scratch[65536];
        qint64 dropped = 0;
        SANE_Int len = 0;
        // A read without bytes still counts as one, so the loop ends even if the device keeps
        // giving nothing.
        while (dropped < kMaxImageBytes && keepGoing() &&
               sane_read(raw, scratch, sizeof scratch, &len) == SANE_STATUS_GOOD)
            dropped += len > 0 ? len : 1;
        return {ScanFrameUnread, {}};
    }
    // The frame must be one the cap allows; a line shorter than its pixels is a broken frame.
    if (p.pixels_per_line <= 0 || p.bytes_per_line < LineBytes(p)) return {ScanDeviceFault, {}};
    // SANE gives -1 lines when the length is not known beforehand.
    const bool linesKnown = p.lines > 0;
    // The cap counts the finished 32-bit page, not the scanned bytes: 10000 pixels a line allow
    // 26843 lines, while 2550 pixels stop at kMaxImageSide.
    const qint64 capLines = std::min<qint64>(kMaxImageSide, kMaxImageBytes / (4 * qint64{p.pixels_per_line}));
    if (!FitsImageCap(p.pixels_per_line, linesKnown ? p.lines : 1) || (linesKnown && p.lines > capLines))
        return {ScanNoMemory, {}};
    const qint64 limit = (linesKnown ? p.lines : capLines) * qint64{p.bytes_per_line};
    std::vector<unsigned char> data;
    try {
        // A known length is reserved whole. Otherwise the buffer starts at 64 lines and doubles
        // when full, never past the limit: 7650-byte lines start with 489600 bytes, then 979200.
        data.resize(static_cast<size_t>(linesKnown ? limit : qint64{p.bytes_per_line} * 64));
    } catch (const std::bad_alloc&) {
        return {ScanNoMemory, {}};
    }
    qint64 got = 0;
    for (;;) {
        if (!keepGoing()) {
            sane_cancel(raw);
            return {ScanCancelled, {}};
        }
        if (got == static_cast<qint64>(data.size())) {
            if (linesKnown || got >= limit) {
                // The frame is full: anything more breaks it.
                unsigned char extra[64];
                SANE_Int len = 0;
                // One more read tells a finished frame, which answers EOF, from one that is longer
                // than announced or allowed.
                status = sane_read(raw, extra, sizeof extra, &len);
                if (status == SANE_STATUS_EOF) break;
                if (status == SANE_STATUS_GOOD) return {ScanDeviceFault, {}};
                return fail(status);
            }
            try {
                data.resize(static_cast<size_t>(std::min<qint64>(limit, got * 2)));
            } catch (const std::bad_alloc&) {
                return {ScanNoMemory, {}};
            }
        }
        // At most 1 MiB is asked for at a time, so that keepGoing is heard between reads.
        const qint64 room = std::min<qint64>(static_cast<qint64>(data.size()) - got, 1 << 20);
        SANE_Int len = 0;
        status = sane_read(raw, data.data() + got, static_cast<SANE_Int>(room), &len);
        if (status == SANE_STATUS_EOF) break;
        if (status != SANE_STATUS_GOOD) return fail(status);
        // Checked before it is added, as got is the offset of the next write.
        if (len < 0 || len > room) return {ScanDeviceFault, {}};
        got += len;
    }
    const int lines = static_cast<int>(got / p.bytes_per_line);
    // Only whole lines make a page, and a known length must be met exactly. With 7650-byte lines,
    // 765000 bytes are 100 lines, while 765100 leave a remainder and are refused.
    if ((linesKnown && got != limit) || got % p.bytes_per_line != 0 || lines <= 0)
        return {ScanDeviceFault, {}};
    QImage page = PageOf(p, data, lines);
    if (page.isNull()) return {ScanNoMemory, {}};
    return {ScanOk, std::move(page)};
}

// Two numbers have a fixed text; for the others the stored status decides, not the number passed.
std::string SaneScanner::DecodeError(int error) {
    if (error == ScanNoDevice) return "no scanner is listed";
    if (error == ScanFrameUnread) return "frame format not read";
    return sane_strstatus(static_cast<SANE_Status>(lastStatus_));
}

}  // namespace underlay
