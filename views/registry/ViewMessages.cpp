#include "views/registry/ViewMessages.h"

#include <array>

#include "views/registry/MenuPlaces.h"

namespace orv {

namespace {

struct NamedMessage {
    ViewMessage message;
    std::string_view text;
};

constexpr NamedMessage kMessageTexts[] = {
    {ViewMessage::None, ""},
    {ViewMessage::SmRefresh, "1"},
    {ViewMessage::SmRescaleDefault, "2"},
    {ViewMessage::SmTaggedGlasses, "40"},
    {ViewMessage::ShowCurrentGlass, "ShowCurrentGlass"},
    {ViewMessage::UpdateAllDataTable, "UpdateAllDataTable"},
    {ViewMessage::UpdateCurrentGlass, "UpdateCurrentGlass"},
    {ViewMessage::UpdateCalculator, "UpdateCalculator"},
    {ViewMessage::UpdateMeltTable, "UpdateMeltTable"},
    {ViewMessage::UpdateIndexDataTable, "UpdateIndexDataTable"},
    {ViewMessage::UpdateDoubletPlot, "UpdateDoubletPlot"},
    {ViewMessage::ReScaleDoubletPlot, "ReScaleDoubletPlot"},
    {ViewMessage::UpdateNdVdPlot, "UpdateNdVdPlot"},
    {ViewMessage::UpdateNdVdPointer, "UpdateNdVdPointer"},
    {ViewMessage::ReScaleNdVdPlot, "ReScaleNdVdPlot"},
    {ViewMessage::UpdatePCsVdPlot, "UpdatePCsVdPlot"},
    {ViewMessage::UpdatePCsVdPointer, "UpdatePCsVdPointer"},
    {ViewMessage::ReScalePCsVdPlot, "ReScalePCsVdPlot"},
    {ViewMessage::UpdatePdCVdPlot, "UpdatePdCVdPlot"},
    {ViewMessage::UpdatePdCVdPointer, "UpdatePdCVdPointer"},
    {ViewMessage::ReScalePdCVdPlot, "ReScalePdCVdPlot"},
    {ViewMessage::UpdatePFdVdPlot, "UpdatePFdVdPlot"},
    {ViewMessage::UpdatePFdVdPointer, "UpdatePFdVdPointer"},
    {ViewMessage::ReScalePFdVdPlot, "ReScalePFdVdPlot"},
    {ViewMessage::UpdatePgFVdPlot, "UpdatePgFVdPlot"},
    {ViewMessage::UpdatePgFVdPointer, "UpdatePgFVdPointer"},
    {ViewMessage::ReScalePgFVdPlot, "ReScalePgFVdPlot"},
    {ViewMessage::UpdateNdDensityPlot, "UpdateNdDensityPlot"},
    {ViewMessage::UpdateNdDensityPointer, "UpdateNdDensityPointer"},
    {ViewMessage::ReScaleNdDensityPlot, "ReScaleNdDensityPlot"},
    {ViewMessage::UpdateCustomPlot, "UpdateCustomPlot"},
    {ViewMessage::UpdateCustomPointer, "UpdateCustomPointer"},
    {ViewMessage::ReScaleCustomPlot, "ReScaleCustomPlot"},
};

struct SingleViewRow {
    std::string_view name;
    ViewItem item;
};

// In the order of SingleView.
constexpr std::array<SingleViewRow, kSingleViewCount> kSingleViews{{
    {"GraphNdVd", {ViewMenuKind::Graph, graphitem::NdVd}},
    {"GraphPCsVd", {ViewMenuKind::Graph, graphitem::PCsVd}},
    {"GraphPdCVd", {ViewMenuKind::Graph, graphitem::PdCVd}},
    {"GraphPFdVd", {ViewMenuKind::Graph, graphitem::PFdVd}},
    {"GraphPgFVd", {ViewMenuKind::Graph, graphitem::PgFVd}},
    {"GraphNdDensity", {ViewMenuKind::Graph, graphitem::NdDensity}},
    {"GraphCustom", {ViewMenuKind::Graph, graphitem::CustomPlot}},
    {"GraphDoublet", {ViewMenuKind::Graph, graphitem::DoubletGraph}},
    {"TableAllData", {ViewMenuKind::Table, tableitem::Selection}},
    {"TableIndexDataSel", {ViewMenuKind::Table, tableitem::IndexDataSelection}},
    {"TableCalculator", {ViewMenuKind::Table, tableitem::Calculator}},
    {"TableMelt", {ViewMenuKind::Table, tableitem::MeltPredictor}},
}};

// Menu items of registry view types 1 to 12.
constexpr std::array<ViewItem, kLastViewType + 1> kRegistryItems{{
    {},
    {ViewMenuKind::Graph, 0},
    {ViewMenuKind::Graph, 2},
    {ViewMenuKind::Graph, 4},
    {ViewMenuKind::Graph, 6},
    {ViewMenuKind::Graph, 8},
    {ViewMenuKind::Table, 0},
    {ViewMenuKind::Table, 1},
    {ViewMenuKind::Table, 2},
    {ViewMenuKind::Table, 4},
    {ViewMenuKind::Table, 6},
    {ViewMenuKind::Table, 8},
    {ViewMenuKind::Table, 10},
}};

}  // namespace

std::string_view ViewMessageText(ViewMessage message) {
    for (const NamedMessage& m : kMessageTexts)
        if (m.message == message) return m.text;
    return "?";
}

std::string_view SingleViewName(SingleView view) { return kSingleViews[static_cast<std::size_t>(view)].name; }

std::optional<SingleView> SingleViewByName(std::string_view formName) {
    for (std::size_t i = 0; i < kSingleViews.size(); ++i)
        if (kSingleViews[i].name == formName) return static_cast<SingleView>(i);
    return std::nullopt;
}

ViewItem SingleViewItem(SingleView view) { return kSingleViews[static_cast<std::size_t>(view)].item; }

ViewItem RegistryViewItem(int formType) {
    return IsRegistryViewType(formType) ? kRegistryItems[static_cast<std::size_t>(formType)] : ViewItem{};
}

}  // namespace orv
