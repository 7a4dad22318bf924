/*
 * Holds the open windows of the registry view types and opens, clones, messages and closes them.
 * CManageForms finds a type's CFormsZooms node by position. The node runs the menu toggle and the
 * item's tick, and passes calls on to its one CForms group. The group makes windows through the
 * type's offered row, registers them under rising keys, and posts messages or forced unloads to
 * them. FormRefClear takes a window out again and lets the node untick the item once none is left.
 */
#include "views/registry/ViewRegistry.h"

#include <algorithm>

#include "platform/runtime/RuntimeError.h"
#include "platform/draw/MousePointer.h"
#include "views/registry/MenuWindows.h"
#include "views/registry/RegistryView.h"
#include "views/registry/ViewHost.h"
#include "views/registry/ViewsState.h"

namespace orv {

namespace {

constexpr int kObjectNotSet = 91;

[[noreturn]] void InvalidArgument() { throw RuntimeError(err::InvalidCall, "Invalid procedure call or argument"); }

// The pointer goes back to the arrow however the command ends.
struct HourglassScope {
    // Made at the start of ManageForms, so the hourglass shows during a load or unload, and the
    // default pointer comes back even when an exception ends the command.
    HourglassScope() { SetMousePointer(pointer::Hourglass); }
    ~HourglassScope() { SetMousePointer(pointer::Default); }
};

// The menu item of a view type: its offered row's place.
const ViewItem* ItemOf(int formType) {
    const MenuWindow* row = OfferedRegistryView(formType);
    return row ? &row->place : nullptr;
}

void SetItemOpen(int formType, bool open) {
    if (const ViewItem* item = ItemOf(formType)) Host().SetItemOpen(*item, open);
}

}  // namespace

// ---- CForms

void CForms::InitialiseClass(short nFormType, CFormsZooms* cClassParent, bool bOneOnly) {
    // Only the first call sets the type, since 0 marks it unset; a later call with another type
    // keeps the first.
    if (m_formType == 0) m_formType = nFormType;
    m_isSolitary = bOneOnly;
    m_classParent = cClassParent;
}

RegistryView* CForms::ItemF(std::int32_t lKey) const {
    // A linear search by key; a key never issued, or one whose window has gone, raises the
    // invalid-call error rather than returning nullptr.
    for (const Entry& e : m_forms)
        if (e.key == lKey) return e.view;
    InvalidArgument();
}

RegistryView* CForms::ItemFInt(int nItem) const {
    // Positions count from 1: with 3 windows, 1 to 3 are valid, while 0 or 4 raise the error.
    if (nItem < 1 || nItem > Count()) InvalidArgument();
    return m_forms[static_cast<std::size_t>(nItem - 1)].view;
}

RegistryView* CForms::FirstForm() const { return m_forms.empty() ? nullptr : m_forms.front().view; }

RegistryView* CForms::MakeNewForm() const {
    if (!IsRegistryViewType(m_formType)) {
        Host().ShowMessage("CForms::MakeNewForm - Unknown Type");
        return nullptr;
    }
    const MenuWindow* row = OfferedRegistryView(m_formType);
    return row && row->makeView ? row->makeView() : nullptr;
}

void CForms::LoadNewFormCF() {
    // The key is drawn before the window is made, so a failed make or load still uses up a key and
    // the next window gets the one after it.
    const std::int32_t key = MakeNewFormKey();
    RegistryView* view = MakeNewForm();
    if (!view) return;
    try {
        view->Display(this, key);
    } catch (...) {
        // A window whose load failed is dropped; it was never registered.
        view->SetFormParent(nullptr);
        view->ForceUnload();
        throw;
    }
    m_forms.push_back({key, view});
    // The count is taken after the push, so it includes the new window, and with a node it spans
    // all the node's groups. The first window (count 1) stays where its load put it; the second
    // (count 2) moves.
    if (m_classParent ? m_classParent->CountForms() > 1 : Count() > 1) view->MoveByPixels(10, 10);
}

void CForms::SelFormCopy(std::int32_t) { LoadNewFormCF(); }

void CForms::SendMsgToSM(ViewMessage nMsg) {
    const std::size_t n = m_forms.size();
    if (n == 0) return;
    if (n == 1) {
        m_forms.front().view->Post(nMsg);
        return;
    }
    // The windows open when the delivery starts; one that a handler closed meanwhile is skipped.
    std::vector<Entry> open = m_forms;
    for (const Entry& e : open) {
        const bool stillOpen =
            std::any_of(m_forms.begin(), m_forms.end(), [&](const Entry& f) { return f.view == e.view; });
        if (stillOpen) e.view->Post(nMsg);
    }
}

void CForms::UnloadAllForms() {
    // Each unload takes its own window out of the collection; counting down keeps the rest valid.
    for (int i = Count(); i >= 1; --i) {
        // A handler may unload more than one window, so positions past the new count are skipped.
        // With 3 windows the loop unloads position 3, then 2, then 1.
        if (i > Count()) continue;
        m_forms[static_cast<std::size_t>(i - 1)].view->ForceUnload();
    }
}

void CForms::FormRefClear(std::int32_t lKey) {
    // An unknown key removes nothing, but the parent is still told; it unticks only when the node
    // has no window left.
    auto it = std::find_if(m_forms.begin(), m_forms.end(), [lKey](const Entry& e) { return e.key == lKey; });
    if (it != m_forms.end()) m_forms.erase(it);
    if (m_classParent) m_classParent->FormHasUnloaded();
}

// ---- CFormsZooms

void CFormsZooms::InitialiseClass(short nFormType, short, bool bOneOnly) {
    if (m_formType == 0) m_formType = nFormType;
    // The second argument is not used. Each call adds one more group; CManageForms calls it once
    // per node, which gives Group a front group to return.
    m_oneOnly = bOneOnly;
    auto group = std::make_unique<CForms>();
    group->InitialiseClass(nFormType, this, bOneOnly);
    m_groups.push_back(std::move(group));
}

short CFormsZooms::CountForms() const {
    short n = 0;
    for (const auto& g : m_groups) n = static_cast<short>(n + g->Count());
    return n;
}

RegistryView* CFormsZooms::FirstFormCZ() const {
    for (const auto& g : m_groups)
        if (g->Count() > 0) return g->FirstForm();
    return nullptr;
}

void CFormsZooms::ManageForms() {
    HourglassScope hourglass;
    const ViewItem* item = ItemOf(m_formType);
    // A type without an offered row has no item, so it falls through to opening, where MakeNewForm
    // yields nullptr.
    if (item && Host().IsItemTicked(*item)) {
        // The last unload clears the tick; a tick left standing without any window is cleared here.
        if (CountForms() == 0) {
            SetItemOpen(m_formType, false);
            return;
        }
        UnloadAllForms();
        return;
    }
    Group().LoadNewFormCF();
    // The item is ticked only when a window really opened; a failed make leaves it as it was.
    if (CountForms() > 0) SetItemOpen(m_formType, true);
}

void CFormsZooms::SelFormCopy(std::int32_t lSelFormKey) { Group().SelFormCopy(lSelFormKey); }

void CFormsZooms::SendMsgToSM(ViewMessage nMsg) { Group().SendMsgToSM(nMsg); }

void CFormsZooms::UnloadAllForms() {
    for (auto it = m_groups.rbegin(); it != m_groups.rend(); ++it) (*it)->UnloadAllForms();
}

void CFormsZooms::FormHasUnloaded() {
    if (CountForms() != 0) return;
    SetItemOpen(m_formType, false);
}

// ---- CManageForms

CManageForms::CManageForms() {
    // Nodes are pushed in ascending type order, which the nFormType - 1 indexing in Node depends
    // on.
    for (int type = kFirstViewType; type <= kLastViewType; ++type)
        AddFormType(static_cast<short>(type), false);
}

void CManageForms::AddFormType(short nFormType, bool bOneOnly) {
    auto node = std::make_unique<CFormsZooms>();
    node->InitialiseClass(nFormType, 1, bOneOnly);
    m_nodes.push_back(std::move(node));
}

CFormsZooms& CManageForms::Node(int nFormType) {
    if (!IsRegistryViewType(nFormType)) InvalidArgument();
    return *m_nodes[static_cast<std::size_t>(nFormType - 1)];
}

const CFormsZooms& CManageForms::Node(int nFormType) const {
    if (!IsRegistryViewType(nFormType)) InvalidArgument();
    return *m_nodes[static_cast<std::size_t>(nFormType - 1)];
}

short CManageForms::CountFormsType(short nFormType) const { return Node(nFormType).CountForms(); }

RegistryView* CManageForms::FirstForm(short nFormType) const { return Node(nFormType).FirstFormCZ(); }

void CManageForms::ManageForms(int nFormType) { Node(nFormType).ManageForms(); }

void CManageForms::SelFormInfo(short nFormType, std::int32_t lKey) {
    // These are only stored, and SelFormCopy reads them later, so this call must come first. The
    // key is passed on to CForms::SelFormCopy, which ignores it.
    m_selFormType = nFormType;
    m_selFormKey = lKey;
}

void CManageForms::SelFormCopy() { Node(m_selFormType).SelFormCopy(m_selFormKey); }

void CManageForms::SendMsgToSM(int nFormType, ViewMessage nMsg) { Node(nFormType).SendMsgToSM(nMsg); }

void CManageForms::UnloadAllFormsOfType(short nFormType) { Node(nFormType).UnloadAllForms(); }

CManageForms& FormsRegistry() {
    std::unique_ptr<CManageForms>& registry = TheViewsState().formsRegistry;
    if (!registry) throw RuntimeError(kObjectNotSet, "Object variable or With block variable not set");
    return *registry;
}

// Assigning a new registry destroys any earlier one, together with its nodes and groups.
void CreateFormsRegistry() { TheViewsState().formsRegistry = std::make_unique<CManageForms>(); }

}  // namespace orv
