/*
 * Writes drawing calls as lines of text. A LogLine starts with the name of the call; each <<
 * formats one argument, hands it to Word and returns the same line, so calls chain. Take moves the
 * finished string out, which ends the use of that LogLine, and CanvasLog keeps the strings in the
 * order they were added.
 */
#include "platform/canvas_log.h"

#include <charconv>
#include <cstdio>

#include "platform/canvas_log_line.h"

namespace platform {

// Joins the lines afresh on each call; an empty log gives an empty string.
std::string CanvasLog::Text() const {
    std::string text;
    for (const auto& line : lines_) {
        text += line;
        text += '\n';
    }
    return text;
}

LogLine& LogLine::operator<<(double v) {
    char buf[32];
    // Without a precision, to_chars writes the shortest digits that read back as the same value,
    // whatever the locale. It adds no terminating zero, so the length comes from r.ptr.
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return Word(std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)));
}

// Kept apart from the double version: 0.1f is written as 0.1 here, but widened to double it would
// come out as 0.10000000149011612.
LogLine& LogLine::operator<<(float v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return Word(std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)));
}

LogLine& LogLine::operator<<(LogHex c) {
    char buf[16];
    // Six digits are the usual colour width, so 255 gives 0x0000FF; a negative value shows all its
    // bits, -1 giving 0xFFFFFFFF.
    std::snprintf(buf, sizeof buf, c.value < 0 ? "0x%08X" : "0x%06X", static_cast<unsigned>(c.value));
    return Word(buf);
}

LogLine& LogLine::operator<<(DevicePoint p) {
    // Two numbers of up to 11 characters, three marks and the terminating zero need 26 bytes at
    // most.
    char buf[32];
    std::snprintf(buf, sizeof buf, "(%d,%d)", static_cast<int>(p.x), static_cast<int>(p.y));
    return Word(buf);
}

namespace {
std::string Shortest(double v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, static_cast<std::size_t>(r.ptr - buf));
}
}  // namespace

// The pair is put together first and passed on as one word, so no separating space gets inside the
// brackets.
LogLine& LogLine::operator<<(LogXY p) {
    std::string text;
    text.push_back('(');
    text.append(Shortest(p.x));
    text.push_back(',');
    text.append(Shortest(p.y));
    text.push_back(')');
    return Word(text);
}

// The quotes keep an empty text visible and set the spaces within a text apart from those between
// arguments.
LogLine& LogLine::operator<<(LogText t) {
    std::string quoted;
    quoted.reserve(t.text.size() + 2);
    quoted.push_back('"');
    quoted.append(t.text);
    quoted.push_back('"');
    return Word(quoted);
}

namespace {

const char* StyleWord(PenStyle s) {
    switch (s) {
        case PenStyle::Solid:
            return "solid";
        case PenStyle::Dash:
            return "dash";
        case PenStyle::Dot:
            return "dot";
        case PenStyle::DashDot:
            return "dashdot";
        case PenStyle::DashDotDot:
            return "dashdotdot";
        case PenStyle::Null:
            return "null";
        case PenStyle::InsideFrame:
            return "insideframe";
        case PenStyle::Alternate:
            return "alternate";
    }
    // Reached only by a value outside the enumerators above.
    return "?";
}

const char* CapWord(PenEndCap c) {
    switch (c) {
        case PenEndCap::Round:
            return "round";
        case PenEndCap::Square:
            return "square";
        case PenEndCap::Flat:
            return "flat";
    }
    return "?";
}

const char* JoinWord(PenJoin j) {
    switch (j) {
        case PenJoin::Round:
            return "round";
        case PenJoin::Bevel:
            return "bevel";
        case PenJoin::Miter:
            return "miter";
    }
    return "?";
}

const char* HatchWord(HatchStyle h) {
    switch (h) {
        case HatchStyle::Horizontal:
            return "horizontal";
        case HatchStyle::Vertical:
            return "vertical";
        case HatchStyle::FDiagonal:
            return "fdiagonal";
        case HatchStyle::BDiagonal:
            return "bdiagonal";
        case HatchStyle::Cross:
            return "cross";
        case HatchStyle::DiagCross:
            return "diagcross";
    }
    return "?";
}

}  // namespace

// A cosmetic pen leaves out cap, join and width. A red-valued 255 geometric pen of width 3 may
// read "geometric solid round round 3 0x0000FF".
LogLine& LogLine::operator<<(const Pen& pen) {
    LogLine& line = *this;
    switch (pen.type) {
        case PenType::Cosmetic:
            line << "cosmetic" << StyleWord(pen.style);
            break;
        case PenType::Geometric:
            line << "geometric" << StyleWord(pen.style) << CapWord(pen.cap) << JoinWord(pen.join)
                 << pen.width;
            break;
    }
    return line << LogHex{pen.color};
}

LogLine& LogLine::operator<<(const Brush& brush) {
    LogLine& line = *this;
    switch (brush.style) {
        case BrushStyle::Solid:
            line << "solid" << LogHex{brush.color};
            break;
        case BrushStyle::Null:
            line << "null";
            break;
        case BrushStyle::Hatched:
            line << "hatched" << HatchWord(brush.hatch) << LogHex{brush.color};
            break;
    }
    return line;
}

LogLine& LogLine::Word(std::string_view w) {
    // No space goes before the first word, which matters when the name is empty.
    if (!line_.empty()) line_ += ' ';
    line_ += w;
    return *this;
}

}  // namespace platform
