#pragma once
// What the room and fitting inputs ask of the catalogues: pictures, sheets and sizes of list rows.
// The program answers from its engine database; without one every lookup answers as a missing row does,
// so a new element keeps the palette's values.
#include <cstdint>
#include <string>

namespace editor {

class CatalogueLookups {
  public:
    virtual ~CatalogueLookups() = default;
    // The picture (画像) of a room list row; "" for none.
    virtual std::string HeyaImageName(int16_t listId);
    // The picture of the first fitting-list row of a fitting code; "" for none.
    virtual std::string TateguListImage(int16_t code);
    // The first sheet of the fitting master for the code and size; -1 for none.
    virtual int16_t FindTateguSheetID(int16_t code, int16_t width, int16_t height);
    // The width and height of a fitting sheet; both left alone when there is no such sheet.
    virtual void TateguSheetName(int16_t sheet, int16_t& width, int16_t& height);
    // The texture of a fitting sheet; "" for none.
    virtual std::string TateguTexture(int16_t sheet);
};

// Every call answers its default.
CatalogueLookups& NoCatalogueLookups();

}  // namespace editor
