/*
 * Builds a small plan in memory and turns it into the bytes of a plan file. AddRoom fills three
 * places that have to agree: the element pool, the room records and the layer chain. MiniPlanBytes
 * then writes the blocks one after another, notes where each begins, and puts these positions into
 * the directory and the header at the end.
 */
#include "mini_plan.h"

#include "model/floor_levels.h"
#include "model/plan_file/block_tags.h"
#include "model/plan_file/plan_file_elements.h"
#include "model/plan_file/plan_file_kind_records.h"
#include "model/plan_file/plan_file_layout.h"
#include "model/plan_file/plan_file_wide_blocks.h"
#include "platform/byte_stream.h"

namespace launcher_test {

MiniPlan::MiniPlan() {
    // Elements and room records are numbered from 1, so each table has one entry more than its
    // capacity: 21 for 20 and 11 for 10. The room count starts at 1 for the same reason.
    elements.ElementCapacity = 20;
    elements.ElementPool.assign(21, model::PlanElement{});
    elements.LayerHeads = model::LayerHeadTable{};
    for (auto& head : elements.LayerHeads.Heads) head = model::ElementLayerHead{model::kNoElement, 0};
    rooms.Header.Capacity = 10;
    rooms.Header.Count = 1;
    rooms.Records.assign(11, model::RoomRecord{});
}

void MiniPlan::AddRoom(model::FloorIndex floor, std::vector<model::Point> points, int16_t style,
                       int32_t color) {
    // Head 0 counts the elements in use. The first room gets element 1 and record 1, and the room
    // count then stands at 2. Nothing checks the limits: an eleventh room would run past the
    // records.
    const int16_t e = ++elements.LayerHeads.Heads[0].Count;
    const int16_t r = rooms.Header.Count++;
    model::PlanElement& element = elements.ElementPool[static_cast<size_t>(e)];
    elements.WritePoints(model::ElementIndex{e}) = model::PointList(std::span<const model::Point>(points));
    element.Count = static_cast<int16_t>(points.size());
    element.Flags = model::KindCode(model::KindRoom);
    element.KindIndex = model::RecordIndex{r};
    element.Layer = model::KaiToRoomLayer(floor);
    element.LayerNext = model::kNoElement;
    model::ElementLayerHead& head = elements.LayerHeads.Heads[model::KaiToRoomLayer(floor).slot()];
    // An empty layer takes the element as its head; otherwise the chain is walked to its last
    // element, so rooms keep the order in which they were added.
    if (head.Head == model::kNoElement) {
        head.Head = model::ElementIndex{e};
    } else {
        int16_t last = head.Head.value();
        while (elements.ElementPool[static_cast<size_t>(last)].LayerNext != model::kNoElement)
            last = elements.ElementPool[static_cast<size_t>(last)].LayerNext.value();
        elements.ElementPool[static_cast<size_t>(last)].LayerNext = model::ElementIndex{e};
    }
    ++head.Count;
    model::RoomRecord& room = rooms.Records[static_cast<size_t>(r)];
    room.Owner = model::ElementIndex{e};
    room.Style = style;
    room.Color = color;
}

std::string MiniPlanBytes(const MiniPlan& plan) {
    platform::ByteWriter out;
    model::PlanFileHeader header{};
    std::vector<int32_t> directory(model::kDirectoryEntryCount, 0);
    // Positions count from 1 and are taken before the tag is written, so they point at the block's
    // tag. A position left at 0 marks a block that was not written.
    const auto position = [&out] { return static_cast<int32_t>(out.Size()) + 1; };
    out.WriteInt16(model::TagHeader);
    for (int i = 0; i < model::kHeaderEntryCount; ++i) out.WriteInt32(0);

    header[model::TagElements] = position();
    out.WriteInt16(model::TagElements);
    model::WriteElementTable(plan.elements, out);
    header[model::TagRooms] = position();
    out.WriteInt16(model::TagRooms);
    model::WritePoolBlock(out, plan.rooms);
    // The older form is listed in the header and the current one in the directory, whose slots
    // start at kFirstDirectoryTag. Exactly one of them is written.
    if (plan.oldLayerHeads) {
        header[1] = position();
        out.WriteInt16(1);
        for (const model::ElementLayerHead& head : plan.elements.LayerHeads.Heads) {
            out.WriteInt16(head.Head.value());
            out.WriteInt16(head.Count);
        }
    } else {
        directory[model::TagLayerHeads - model::kFirstDirectoryTag] = position();
        out.WriteInt16(model::TagLayerHeads);
        model::WriteLayerHeads(plan.elements.LayerHeads, out);
    }
    if (plan.bukkenBase) {
        header[model::TagBukkenBase] = position();
        out.WriteInt16(model::TagBukkenBase);
        model::WriteBukkenBase(*plan.bukkenBase, out);
    }
    if (plan.bukken) {
        directory[model::TagBukken - model::kFirstDirectoryTag] = position();
        out.WriteInt16(model::TagBukken);
        model::WriteBukken(*plan.bukken, out);
    }
    // The directory comes after the blocks because it holds their positions; the header in turn
    // holds the directory's.
    header[model::kHeaderDirectoryEntry] = position();
    out.WriteInt16(model::TagDirectory);
    out.WriteInt16(model::kDirectoryBound);
    for (int32_t entry : directory) out.WriteInt32(entry);
    out.WriteInt16(model::TagEnd);
    // The header's entries follow its two-byte tag, four bytes each: entry 0 lies at byte 2, entry
    // 1 at byte 6.
    for (int i = 0; i < model::kHeaderEntryCount; ++i)
        out.PatchInt32(2 + 4 * static_cast<size_t>(i), header[static_cast<size_t>(i)]);
    return out.Take();
}

MiniPlan SquareRoomPlan(int16_t style, int32_t color) {
    MiniPlan plan;
    plan.AddRoom(model::kFloor1, {{0, 0}, {9100, 0}, {9100, 9100}, {0, 9100}}, style, color);
    return plan;
}

}  // namespace launcher_test
