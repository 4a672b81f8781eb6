/*
 * Turns an element into a room from the room palette's current entry. ApplyRoomInfo attaches a new
 * record, fills it from the palette and the catalogue, and only then refreshes the room;
 * FinishRoom wraps it for a newly drawn outline, adding the undo point and the redraw.
 */
#include "elements/rooms/room_maker.h"

#include <string>

#include "editor/services/catalogue_lookups.h"
#include "editor/services/fixture_inputs.h"
#include "editor/services/program_picture.h"
#include "elements/rooms/room_palette.h"
#include "model/element_chain.h"
#include "model/records/kind_record_types.h"
#include "model/records/kind_records.h"
#include "planview/texture_store.h"

namespace rooms {

void ApplyRoomInfo(editor::Editor& e, model::ElementIndex element, RoomFixture fixture) {
    const model::RecordIndex index = model::NewRoomRecord(e.plan, element);
    model::PlanElement& el = model::ElementAt(e.plan, element);
    el.Flags = model::KindCode(model::KindRoom);
    el.KindIndex = index;
    model::RoomRecord& r = e.plan.records.RoomRecords[index];
    r.LabelText.clear();  // the refresh makes it from the name
    const RoomInfo info = RoomPaletteOf(e.windows).GetRoomInfo();
    r.HeyaID = info.listId;
    r.Name = info.name;
    r.KabeHeight = info.wallHeight;
    r.SheetID = info.sheet;
    r.Style = info.style;
    r.YukaHeight = info.floorHeight;
    r.Color = info.color;
    r.SizeDisp = info.sizeDisplay;
    r.Flag = info.flags;
    // Stays -1 when there is no texture store or the picture is not found in the program folder.
    r.YukaMap = -1;
    el.SubType = r.Flag;
    const std::string picture = e.services.catalogues->HeyaImageName(info.listId);
    planview::TextureStore* textures = e.view.PlanContext().textures;
    if (textures != nullptr && editor::ProgramFolderPicture(e, picture))
        e.plan.records.RoomRecords[index].YukaMap = textures->LoadTexture(picture);
    // Runs after the record is filled, since the refresh makes the label from the name set above.
    e.roomServices->UpdateRoomInfo(element);
    if (fixture == RoomFixture::Add && info.bihin != -1)
        e.services.fixtures->AddRoomBihin(e, info.bihin, element);
}

void FinishRoom(editor::Editor& e, model::ElementIndex element) {
    if (element == model::kNoElement) return;
    ApplyRoomInfo(e, element, RoomFixture::Add);
    // Recorded after the room and its fixture exist, so the snapshot holds both.
    e.view.UndoPoint();
    editor::DrawZumen(e);
    e.view.Refresh();
}

}  // namespace rooms
