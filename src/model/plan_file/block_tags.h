#pragma once
// Block tags of the plan file. The change stamps use the same numbers as table codes, so one numbering
// serves change tracking, undo and the file.
#include <cstdint>

namespace model {

enum BlockTag : int16_t {
    TagHeader = 0,
    TagRooms = 2,
    TagYaneFaces = 3,
    TagKeraba = 5,
    TagElements = 6,
    TagBukkenBase = 8,
    TagDouma = 9,
    TagEntotu = 10,
    TagRoofWindows = 11,
    TagGrids = 13,
    TagSheetData = 15,
    TagVersion = 17,
    TagDirectory = 20,
    TagHoui = 22,
    TagExteriorTextures = 24,
    TagKaidan = 25,
    TagBukken = 27,
    TagUpgradeFlags = 28,
    TagBihin = 29,
    TagTextures = 31,
    TagNokiBase = 32,
    TagLayerHeads = 33,
    TagGaikouParts = 34,
    TagTategu = 35,
    TagMensekiTexts = 36,
    TagSheetBlock = 37,
    TagTateguKey = 38,
    TagKouhou = 39,
    TagBihinKinds = 40,
    TagHojyoLines = 42,
    TagGaikouAreas = 43,
    TagKabe = 50,
    TagBihinBlock = 52,
    TagLines = 57,
    TagSunpou = 58,
    TagSpareText = 59,
    TagTextureMarks = 61,
    TagKaidanSteps = 67,
    TagCheck18 = -1,
    TagCheck19 = -2,
    TagCheck22 = -3,
    TagCheck23 = -4,
    TagCheck25 = -5,
    TagCheck26 = -6,
    TagCheck27 = -7,
    TagCheck28 = -8,
    TagEnd = -9,
};

}  // namespace model
