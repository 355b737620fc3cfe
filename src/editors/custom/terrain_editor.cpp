/*
 * Edits the terrain definitions through a form over a working copy. Moving between records stores
 * the form into the copy and the copy into the table, then loads the next record the opposite way.
 * Codes and flags are chosen by name and change the copy at once, while typed fields reach it only
 * when the form is stored. Records cannot be inserted or removed here; maps refer to terrain by
 * number, so shifting records would change what existing maps show.
 */
#include "editors/custom/terrain_editor.h"

#include "editors/custom/help_topics.h"
#include "editors/custom/table_dialog.h"

namespace {

class TTerrainDialog : public TTableDialog {
public:
    TTerrainDialog(TTerrainTable& table, const CodeNames& names)
        : TTableDialog("Terrain Editor", 17, topic::Terrain, names), table_(table) {
        AddBrowseButtons({2, 14}, 12);
        AddRecordList(ListBounds, table.Count - 1);
        form_.AddPage({
            RecordNumber(),
            {"Type", Left(4), Text(terrain_.TerrainName)},
            {"Map Sym", Left(6), Text(terrain_.MapSymbol)},
            {"Color", Left(8), Number(terrain_.Color)},
            {"Danger", Left(10), Number(terrain_.Danger)},
            {"Passable", Left(12, CodeWidth), Code(code_list::TerrainPassable, terrain_.Passable)},
            {"Enter", Right(2, CodeWidth), Code(code_list::TerrainEnter, terrain_.EnterCode)},
            {"E-Var", Right(4), Number(terrain_.EVar)},
            {"Mpr Clr", Right(6), Number(terrain_.MapperColor)},
            {"Flags", Right(8, CodeWidth),
             DisplayBinding{[this] { return WordToHex(terrain_.TerrainFlags); },
                            [this] { names_.EditFlags16(code_list::TerrainFlags, terrain_.TerrainFlags); }}},
            {"Pic num", Right(10), Number(terrain_.PicNum)},
        });
    }

private:
    // Reads the table and not the working copy, so a changed name counts here only once the record
    // is stored.
    std::string ListText(int number) const override { return table_[number].TerrainName.str(); }

    void LoadRecord(int number) override {
        // The copy comes first, because the form's bindings read from terrain_.
        terrain_ = table_[number];
        form_.Load();
    }

    void StoreRecord(int number) override {
        form_.Store();
        table_[number] = terrain_;
    }

    TTerrainTable& table_;
    TTerrainDef terrain_;
};

}  // namespace

void RunTerrainEditor(TTerrainTable& table, const CodeNames& names) { TTerrainDialog(table, names).Edit(); }
