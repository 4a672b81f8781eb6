/*
 * Looks up the Japanese name of a plan-file block by its tag, for messages to the user.
 * BlockDisplayName walks a constant table and falls back to a general name, so the caller gets a
 * text for a tag without an entry too.
 */
#include "model/plan_file/block_names.h"

#include <array>
#include <utility>

#include "model/plan_file/block_tags.h"
#include "model/upgrade/plan_file_old_blocks.h"

namespace model {

namespace {

struct BlockName {
    int16_t tag;
    std::string_view name;
};

// Names may repeat: TagBukkenBase and TagBukken share one, as do TagKabe and TagOldKabe. A tag
// should stand here once, as only its first entry is found. The array takes its length from the
// list, so a new entry needs no other change.
constexpr std::array kBlockNames = {
    BlockName{TagHeader, "ファイルの見出し"},
    BlockName{TagBukkenBase, "物件情報"},
    BlockName{TagRooms, "部屋"},
    BlockName{TagYaneFaces, "屋根面"},
    BlockName{TagKeraba, "ケラバ"},
    BlockName{TagDouma, "ドーマ"},
    BlockName{TagEntotu, "煙突"},
    BlockName{TagRoofWindows, "天窓"},
    BlockName{TagGrids, "グリッド"},
    BlockName{TagElements, "図形"},
    BlockName{TagSheetData, "積算シート"},
    BlockName{TagVersion, "バージョン"},
    BlockName{TagDirectory, "ファイルの目次"},
    BlockName{TagHoui, "方位"},
    BlockName{TagKabe, "壁"},
    BlockName{TagKaidan, "階段"},
    BlockName{TagBukken, "物件情報"},
    BlockName{TagExteriorTextures, "外観テクスチャ"},
    BlockName{TagTategu, "建具"},
    BlockName{TagUpgradeFlags, "更新情報"},
    BlockName{TagBihin, "備品"},
    BlockName{TagNokiBase, "軒"},
    BlockName{TagGaikouParts, "外構部品"},
    BlockName{TagLayerHeads, "レイヤ"},
    BlockName{TagTextures, "テクスチャ"},
    BlockName{TagMensekiTexts, "面積"},
    BlockName{TagBihinKinds, "備品の種類"},
    BlockName{TagTateguKey, "建具の絞り込み"},
    BlockName{TagKouhou, "工法"},
    BlockName{TagHojyoLines, "補助線"},
    BlockName{TagSpareText, "予備データ"},
    BlockName{TagGaikouAreas, "外構エリア"},
    BlockName{TagSheetBlock, "用紙"},
    BlockName{TagBihinBlock, "備品"},
    BlockName{TagLines, "線"},
    BlockName{TagSunpou, "寸法"},
    BlockName{TagTextureMarks, "面ごとのテクスチャ"},
    BlockName{TagKaidanSteps, "階段の段"},
    BlockName{TagOldLayerHeads, "レイヤ"},
    BlockName{TagOldTategu, "建具"},
    BlockName{TagOldBihin, "備品"},
    BlockName{TagOldKabe, "壁"},
    BlockName{TagOldGaibu, "外部仕様"},
    BlockName{TagOldNokiBase, "軒"},
    BlockName{TagOldKabe2, "壁"},
    BlockName{TagOldBukkenTexts, "物件情報"},
    BlockName{TagOldTextureMarks, "面ごとのテクスチャ"},
    BlockName{44, "編集設定"},
};

}  // namespace

std::string_view BlockDisplayName(int16_t tag) {
    for (const BlockName& b : kBlockNames)
        if (b.tag == tag) return b.name;
    // Reached by tags without an entry, for example TagEnd. Like the names in the table this is a
    // literal, so the returned view stays valid for the whole run.
    return "図面データ";
}

}  // namespace model
