// The scan-line edge lists: a y list ordered by first line, groups of edges that start on one line,
// and three x lists rebuilt on every line. All links are 16-bit indices into the caller's array.
#include <cstdint>

#include "rastel/rastel_abi.h"
#include "rastel/wrap_int.h"

namespace rastel {
namespace {

// Record 0 is the sentinel that closes the y list into a ring, so linking before 0 appends at the
// tail and no end needs its own test. The old YPrev of before is read first because the last line
// overwrites it.
void LinkYBefore(ListEdge* edges, int16_t edge, int16_t before) {
    ListEdge& e = edges[edge];
    e.YPrev = edges[before].YPrev;
    e.YNext = before;
    edges[e.YPrev].YNext = edge;
    edges[before].YPrev = edge;
}

void UnlinkY(ListEdge* edges, int16_t edge) {
    const ListEdge& e = edges[edge];
    edges[e.YPrev].YNext = e.YNext;
    edges[e.YNext].YPrev = e.YPrev;
}

// The first y-list record from `from` on whose StartY is at least y; the sentinel ends every search.
int16_t FindY(const ListEdge* edges, int16_t from, int32_t y) {
    int16_t r = from;
    while (r != 0 && edges[r].StartY < y) {
        r = edges[r].YNext;
    }
    return r;
}

// A step over no rows stays put: the edge leaves the lists on its next line.
int32_t StepOver(int32_t from, int32_t to, int16_t rows) {
    // The step carries 15 fraction bits: from 10 to 14 over 4 rows it is (4 << 15) / 4 = 32768,
    // one unit a row.
    return rows == 0 ? 0 : Div(Shl(Sub(to, from), 15), rows);
}

void Activate(ListEdge* edges, ListEdgeExtra* extras, int16_t edge) {
    ListEdge& e = edges[edge];
    e.RowsLeft = e.Rows;
    e.XAcc = Shl(e.X, 15);
    e.XStep = StepOver(e.X, e.EndX, e.Rows);
    e.ZAcc = Shl(e.Z, 15);
    e.ZStep = StepOver(e.Z, e.EndZ, e.Rows);
    if (extras != nullptr) {
        ListEdgeExtra& v = extras[edge];
        v.ValueStep = StepOver(v.Value, v.EndValue, e.Rows);
        v.ValueAcc = Shl(v.Value, 15);
    }
}

void Step(ListEdge* edges, ListEdgeExtra* extras, int16_t edge) {
    ListEdge& e = edges[edge];
    e.XAcc = Add(e.XAcc, e.XStep);
    e.X = Sar(e.XAcc, 15);
    e.RowMark = 0;
    e.ZAcc = Add(e.ZAcc, e.ZStep);
    e.Z = Sar(e.ZAcc, 15);
    if (extras != nullptr) {
        ListEdgeExtra& v = extras[edge];
        v.ValueAcc = Add(v.ValueAcc, v.ValueStep);
        v.Value = static_cast<int16_t>(Sar(v.ValueAcc, 15));
    }
}

}  // namespace
}  // namespace rastel

// XListHead names the record that heads this edge's ring. The walk stops at the first X that is
// not smaller, so an edge at 5 entering 3, 5, 8 lands between 3 and the old 5.
RASTEL_EXPORT void InsXList(ListEdge* edges, int16_t edge) {
    ListEdge& e = edges[edge];
    const int16_t head = e.XListHead;
    int16_t r = edges[head].XNext;
    while (r != head && edges[r].X < e.X) {
        r = edges[r].XNext;
    }
    e.XPrev = edges[r].XPrev;
    e.XNext = r;
    edges[e.XPrev].XNext = edge;
    edges[r].XPrev = edge;
}

RASTEL_EXPORT void InsYList(int16_t edge, ListEdge* edges, ListEdge* record) {
    rastel::LinkYBefore(edges, edge, rastel::FindY(edges, edges[0].YNext, record->StartY));
}

// Only the first edge of a start line joins the y list; later ones hang on it in a ring through
// XPrev and XNext, in order of arrival. Searches begin after the last record that starts before y,
// so a new edge starting earlier than y could land out of order.
RASTEL_EXPORT void SortInY(ListEdge* edges, const int16_t* newEdges, int16_t count, int32_t y) {
    if (count <= 0) {
        return;
    }
    const int16_t before = edges[rastel::FindY(edges, edges[0].YNext, y)].YPrev;
    for (int i = 0; i < count; ++i) {
        const int16_t n = newEdges[i];
        ListEdge& e = edges[n];
        const int16_t r = rastel::FindY(edges, edges[before].YNext, e.StartY);
        if (r == 0 || edges[r].StartY > e.StartY) {
            rastel::LinkYBefore(edges, n, r);
            e.XPrev = n;
            e.XNext = n;
        } else {
            e.XPrev = edges[r].XPrev;
            e.XNext = r;
            edges[e.XPrev].XNext = n;
            edges[r].XPrev = n;
        }
    }
}

// Must run for each line in turn, since a group opens only on the call whose y equals its StartY.
RASTEL_EXPORT void NextY(int16_t y, ListEdge* edges, ListEdgeExtra* extras) {
    for (int16_t h = 0; h < 3; ++h) {
        edges[h].XPrev = h;
        edges[h].XNext = h;
    }
    int16_t r = edges[0].YNext;
    while (r != 0) {
        ListEdge& e = edges[r];
        // Read before the group's members are linked in ahead of r, or r is unlinked; a newly
        // opened edge is therefore not stepped on the same line.
        const int16_t following = e.YNext;
        if (e.StartY == y) {
            int16_t k = r;
            do {
                // InsXList overwrites XNext, so the group's ring has to be read first.
                const int16_t next = edges[k].XNext;
                rastel::Activate(edges, extras, k);
                if (k != r) {
                    rastel::LinkYBefore(edges, k, r);
                }
                InsXList(edges, k);
                k = next;
            } while (k != r);
        } else if (e.StartY > y) {
            break;
        } else {
            e.RowsLeft = static_cast<int16_t>(e.RowsLeft - 1);
            // An edge with Rows 3 is listed on its start line and the next two, then dropped; Rows
            // 0 and 1 both last a single line.
            if (e.RowsLeft <= 0) {
                rastel::UnlinkY(edges, r);
            } else {
                rastel::Step(edges, extras, r);
                InsXList(edges, r);
            }
        }
        r = following;
    }
}
