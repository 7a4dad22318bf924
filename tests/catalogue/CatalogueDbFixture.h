#pragma once
// Catalogue tests over a real catalogue file: a fixture catalogue written by the catalogue builder
// with the fixture password, opened as the program opens its catalogue, with a data control in the
// part of the main window's Data1 and a plain list in the part of its glass combo boxes.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>
#include "catalogue/GlassComboList.h"
#include "catalogue/GlassRowReader.h"
#include "catalogue/SelectionCache.h"
#include "catalogue/Transmission.h"
#include "catalogue/schema/CatalogueSchema.h"
#include "platform/db/DataControl.h"
#include "platform/db/Database.h"
#include "tests/catalogue/CatalogueFixture.h"
#include "tests/data/CatalogueFixtures.h"

namespace orv::test {

// A combo box as a list of (text, item data), noting whether the catalogue said it was refilling
// the combo at each addition.
class ListCombo : public GlassComboList {
public:
    void Clear() override {
        if (failClear) throw RuntimeError(err::InvalidCall, "cannot clear");
        items.clear();
        ++clears;
    }
    void AddItem(const std::string& text, std::int32_t itemData) override {
        items.emplace_back(text, itemData);
        refillingAtAdd.push_back(TheCatalogueState().comboRefilling);
    }

    std::vector<std::pair<std::string, std::int32_t>> items;
    std::vector<bool> refillingAtAdd;
    int clears = 0;
    bool failClear = false;
};

inline constexpr const char* WholeTableSql = "SELECT ALL * From GlassData ";

class CatalogueDbTest : public CatalogueTest {
protected:
    void TearDown() override {
        data1.SetRepositionHandler(nullptr);
        CatalogueTest::TearDown();
    }

    void OpenCatalogue(const CatalogueContent& content) {
        const std::filesystem::path path =
            fixtures::BuildFixtureCatalogue(fixtures::FreshTempDir() / "catalogue.mdb", content);
        OpenFile(path, fixtures::FixturePassword());
    }

    void OpenFile(const std::filesystem::path& path, const std::string& password) {
        db = Database::Open(path.string(), true, false, password);
        data1.SetDatabase(&db);
        data1.SetReadableTables({schema::GlassData});
        CatalogueState& state = TheCatalogueState();
        state.catalogueDb = &db;
        state.data1 = &data1;
    }

    // The catalogue core's part of the main window's load, in its order, then the analysis
    // wavelengths' recomputation.
    void StartUp() {
        CatalogueState& state = TheCatalogueState();
        SetDoubletPairsValid(false);
        state.selectionSql = WholeTableSql;
        table = db.OpenRecordset("GlassData", RecordsetType::Dynaset);
        table.MoveLast();
        state.catalogueCount = state.selectionSize = static_cast<std::int32_t>(table.RecordCount());
        table.MoveFirst();
        FindHighestGlassId();
        LoadReferenceGlasses(table);
        ReadGlassRecord(table, state.currentGlass, false);
        LoadGlassCache(table);
        FillCurrentGlassCombo(currentCombo, table);
        data1.SetRecordSource(state.selectionSql);
        data1.SetRepositionHandler([this] { OnReposition(); });
        data1.Refresh();
        RecomputeAllGlasses();
    }

    // What the main window's reposition handler asks of the catalogue core. A glass that cannot
    // be read (a Null in a required column) is an error the handler shows; here it is noted.
    void OnReposition() {
        ++repositions;
        if (IsSelectionEmpty()) return;
        try {
            LoadCurrentTransmission();
            UpdateCurrentRowUvLimit();
            ReadGlassRecord(data1.GetRecordset(), TheCatalogueState().currentGlass, false);
        } catch (const RuntimeError& e) {
            repositionErrors.push_back(e.Number());
        }
        if (onReposition) onReposition();
    }

    // A new selection as the selector installs it; false (with the previous selection back) when
    // the query finds nothing.
    bool NewSelection(const std::string& sql) {
        CatalogueState& state = TheCatalogueState();
        const std::int32_t keep = state.currentGlass.GlassID;
        data1.SetRecordSource(sql);
        data1.Refresh();
        if (IsSelectionEmpty()) {
            data1.SetRecordSource(state.selectionSql);
            data1.Refresh();
            return false;
        }
        SetSelectionCount();
        LoadGlassCache(data1.GetRecordset());
        RecomputeAllGlasses();
        state.selectionSql = sql;
        SetDoubletPairsValid(false);
        FillCurrentGlassCombo(currentCombo, data1.GetRecordset());
        if (state.doubletPower != 0.0f) FillOtherGlassCombo(otherCombo, &data1.GetRecordset());
        if (GlassIdIndex(keep) > 0) GoToGlassId(std::to_string(keep));
        return true;
    }

    // Moves data1 to the glass, as a picker does.
    void MoveTo(long long glassId) {
        ASSERT_TRUE(data1.GetRecordset().FindFirst(find::FieldEquals("GlassID", FieldValue(glassId))));
    }

    Database db;
    Recordset table;
    DataControl data1;
    ListCombo currentCombo;
    ListCombo otherCombo;
    int repositions = 0;
    std::vector<int> repositionErrors;
    std::function<void()> onReposition;
};

}  // namespace orv::test
