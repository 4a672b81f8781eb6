// Atoms and the symbol table: making atoms, the 1021 bucket rings, and what is read off an atom.
#include <cstdlib>
#include <string>
#include <variant>
#include <vector>

#include "lisp/lisp_machine.h"
#include "lisp/lisp_number.h"
#include "platform/text_codec.h"

namespace lisp {
namespace {

bool InTable(const LispMachine& m, int32_t index) {
    return index >= 0 && index < m.AtomCapacity();
}

const std::string* TextName(const LispAtom& atom) {
    return std::get_if<std::string>(&atom.name);
}

std::string NameText(const LispAtom& atom) {
    if (const std::string* text = TextName(atom)) return *text;
    return LispNumberText(std::get<float>(atom.name));
}

// Called with the free list empty, as the new slots become the whole list: slot i leads to i + 1
// through its value field, the last to -1. The resize may move the atoms, so take references into
// the table only afterwards.
LispStatus GrowAtoms(LispMachine& m) {
    const int32_t old = m.AtomCapacity();
    const int32_t grown = old + kLispAtomGrowth;
    if (grown > kLispTableLimit) return LispMemoryFullError(LispTable::Atoms);
    m.atoms.resize(grown);
    for (int32_t i = old; i < grown; ++i)
        m.atoms[i].value = static_cast<LispValue>(i + 1 < grown ? i + 1 : -1);
    m.atomFree = static_cast<int16_t>(old);
    return {};
}

// The atom at the free-list head, off the list, growing the table when the list is empty.
LispResult<int16_t> TakeAtom(LispMachine& m) {
    if (m.atomFree < 0) KEST_LISP_TRY(GrowAtoms(m));
    const int16_t index = m.atomFree;
    KEST_CHECK(InTable(m, index));
    // A free slot's value field is the link to the next free slot, so whoever takes the atom must
    // overwrite it.
    m.atomFree = m.atoms[index].value;
    return index;
}

}  // namespace

// The bucket comes from the CP932 bytes: each step multiplies by 3, keeps 24 bits and adds the
// next code. "abc" goes 97, 291 + 98 = 389, 1167 + 99 = 1266, and 1266 % 1021 gives bucket 245.
int16_t LispHashName(std::string_view text) {
    const std::string converted = platform::IsAsciiText(text) ? std::string() : platform::ToCp932(text);
    const std::string_view bytes = platform::IsAsciiText(text) ? text : std::string_view(converted);
    int32_t h = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        int32_t code = lead;
        if (platform::IsCp932LeadByte(lead) && i + 1 < bytes.size()) {
            const auto trail = static_cast<unsigned char>(bytes[++i]);
            // A two-byte character counts as one signed 16-bit code: 83 41 hex is -31935, which
            // alone gives bucket 31935 % 1021 = 284. The sum can go negative, hence the abs below.
            code = static_cast<int16_t>(static_cast<uint16_t>(lead << 8 | trail));
        }
        h = static_cast<int32_t>((static_cast<uint32_t>(h) * 3u) & 0xFFFFFFu) + code;
    }
    return static_cast<int16_t>(std::abs(h) % kLispBuckets);
}

// The hash only picks the ring; the whole name decides. Atoms outside the rings are not reached
// and a float name never matches. The result is a table index, or -1, not a LispValue.
int16_t LispFindAtom(const LispMachine& m, std::string_view text) {
    const int16_t head = m.buckets[LispHashName(text)];
    if (head < 0) return -1;
    int16_t a = head;
    // A ring holds each atom once; the walk is bounded by the table all the same.
    for (int32_t steps = 0; steps < m.AtomCapacity() && InTable(m, a); ++steps) {
        const std::string* name = TextName(m.atoms[a]);
        if (name && *name == text) return a;
        a = m.atoms[a].next;
        if (a == head) break;
    }
    return -1;
}

// An atom already in a ring is left alone. Another atom of the same name is not looked for here;
// LispMakeAtom does that first.
LispStatus LispLinkAtom(LispMachine& m, int16_t index) {
    if (!InTable(m, index)) return LispRangeError();
    LispAtom& atom = m.atoms[index];
    if (atom.next >= 0 || (atom.flags & kLispNumberFlag)) return {};
    int16_t& bucket = m.buckets[LispHashName(NameText(atom))];
    if (bucket < 0) {
        atom.next = index;
        atom.prev = index;
    } else {
        // The new atom goes between the ring's last and its head, then becomes the head: 12 put
        // into the ring 5, 8 gives 12, 5, 8. The old last atom is read from head.prev before that
        // is overwritten.
        LispAtom& head = m.atoms[bucket];
        atom.next = bucket;
        atom.prev = head.prev;
        m.atoms[head.prev].next = index;
        head.prev = index;
    }
    bucket = index;
    ++m.symbolCount;
    return {};
}

// The bucket is found by hashing the name again, so the name must still be the one the atom was
// linked under.
LispStatus LispUnlinkAtom(LispMachine& m, int16_t index) {
    if (!InTable(m, index)) return LispRangeError();
    LispAtom& atom = m.atoms[index];
    if (atom.next < 0) return {};
    int16_t& bucket = m.buckets[LispHashName(NameText(atom))];
    if (atom.next == index) {
        bucket = -1;
    } else {
        if (bucket == index) bucket = atom.next;
        m.atoms[atom.next].prev = atom.prev;
        m.atoms[atom.prev].next = atom.next;
    }
    // With next at -1 a second unlink returns early, so symbolCount drops once per link.
    atom.next = -1;
    atom.prev = -1;
    --m.symbolCount;
    return {};
}

// There is no lookup, so reading 5 twice makes two atoms.
LispResult<LispValue> LispMakeNumberAtom(LispMachine& m, float v) {
    KEST_LISP_ASSIGN(const int16_t index, TakeAtom(m));
    const LispValue self = static_cast<LispValue>(-index);
    LispAtom& atom = m.atoms[index];
    // Field by field: the swept atom's empty name is replaced without a new string.
    atom.name = v;
    atom.flags = kLispNumberFlag;
    atom.value = self;
    atom.plist = kLispNil;
    atom.next = -1;
    atom.prev = -1;
    return self;
}

// The number test comes first, so even a quoted "12" becomes a number atom. NoIntern only keeps a
// new atom out of the rings: if an interned atom has the name already, that one is returned.
LispResult<LispValue> LispMakeAtom(LispMachine& m, std::string_view text, LispInterning interning) {
    if (LispReadsAsNumber(text)) {
        KEST_LISP_ASSIGN(const float number, LispNumberOf(text));
        return LispMakeNumberAtom(m, number);
    }
    const int16_t found = LispFindAtom(m, text);
    if (found >= 0) return static_cast<LispValue>(-found);
    KEST_LISP_ASSIGN(const int16_t index, TakeAtom(m));
    m.atoms[index] = LispAtom{std::string(text), 0, kLispNil, kLispNil, -1, -1};
    if (interning == LispInterning::Intern) KEST_LISP_TRY(LispLinkAtom(m, index));
    return static_cast<LispValue>(-index);
}

LispResult<LispValue> LispOblist(LispMachine& m) {
    std::vector<int16_t> interned;
    interned.reserve(static_cast<size_t>(m.symbolCount > 0 ? m.symbolCount : 0));
    for (const int16_t head : m.buckets) {
        int16_t a = head;
        for (int32_t steps = 0; head >= 0 && steps < m.AtomCapacity() && InTable(m, a); ++steps) {
            interned.push_back(a);
            a = m.atoms[a].next;
            if (a == head) break;
        }
    }
    // Built from the end, the list so far held on the save stack while the next cell is made.
    LispStackGuard guard(m);
    KEST_LISP_ASSIGN(const int16_t slot, LispReserve(m, 1));
    LispValue list = kLispNil;
    // Consing from the back keeps the collected order: bucket by bucket, the latest linked atom of
    // each ring first.
    for (auto it = interned.rbegin(); it != interned.rend(); ++it) {
        KEST_LISP_ASSIGN(list, LispCons(m, static_cast<LispValue>(-*it), list));
        m.saveStack[slot] = list;
    }
    return list;
}

// This drops the number flag too, but the float name stays: LispIsNumber then says no while
// LispNumValue still gives the number.
LispResult<LispValue> LispClearAtomFlags(LispMachine& m, LispValue v) {
    if (!LispIsAtomIn(m, v)) return LispRangeError();
    m.atoms[LispAtomIndex(v)].flags = 0;
    return v;
}

bool LispIsNumber(const LispMachine& m, LispValue v) {
    return LispIsAtomIn(m, v) && (m.atoms[LispAtomIndex(v)].flags & kLispNumberFlag) != 0;
}

LispResult<float> LispNumValue(const LispMachine& m, LispValue v) {
    if (!LispIsAtomIn(m, v)) return LispRangeError();
    const LispAtom& atom = m.atoms[LispAtomIndex(v)];
    if (const float* number = std::get_if<float>(&atom.name)) return *number;
    return LispNumberOf(std::get<std::string>(atom.name));
}

LispResult<std::string> LispAtomText(const LispMachine& m, LispValue v) {
    if (!LispIsAtomIn(m, v)) return LispRangeError();
    return NameText(m.atoms[LispAtomIndex(v)]);
}

// A tail other than nil is not counted: (a b . c) has length 2, and an atom has 0.
LispResult<int32_t> LispListLength(const LispMachine& m, LispValue v) {
    int32_t length = 0;
    for (; LispIsCell(v); ++length) {
        if (!LispIsCellIn(m, v)) return LispRangeError();
        // More cells than the table holds: the chain has come round to itself.
        if (length >= m.CellCapacity()) return LispRangeError();
        v = m.cells[v].cdr;
    }
    return length;
}

}  // namespace lisp
