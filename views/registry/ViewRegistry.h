#pragma once
// The view registry: the open windows of the twelve registry view types. CManageForms (the one
// object FormsRegistry) holds one CFormsZooms node per type, and each node one CForms group with
// the type's open windows in the order they were opened, under keys 1, 2, 3 ... that are never
// reused. The registry opens the first window of a type from its menu item or toolbar button,
// one more for every clone, closes them all when the ticked item is used again (last opened
// first), and keeps the item's tick and the button in step with whether any window is open.
//
// A type's window class and menu item are its row's (views/registry/MenuWindows.h); a type
// without an offered row opens nothing.
#include <cstdint>
#include <memory>
#include <vector>

#include "views/registry/ViewMessages.h"
#include "views/registry/ViewsState.h"

namespace orv {

class CFormsZooms;
class RegistryView;

// The open windows of one view type.
class CForms {
public:
    void InitialiseClass(short nFormType, CFormsZooms* cClassParent, bool bOneOnly);

    short Count() const { return static_cast<short>(m_forms.size()); }
    short FormType() const { return m_formType; }
    CFormsZooms* ClassParent() const { return m_classParent; }
    bool IsSolitary() const { return m_isSolitary; }
    // The window under the key, or at position nItem counted from 1; run-time error 5 when none.
    RegistryView* ItemF(std::int32_t lKey) const;
    RegistryView* ItemFInt(int nItem) const;
    // The window at position 1, or nullptr.
    RegistryView* FirstForm() const;

    // The key counter plus one, stored.
    std::int32_t MakeNewFormKey() { return ++m_keyCounter; }
    // Opens one more window: next key, new window, Display, then into the collection; a window
    // that is not the type's only one moves 10 pixels right and down from where its load put it.
    void LoadNewFormCF();
    // Opens one more window (the key of the window cloned is not used).
    void SelFormCopy(std::int32_t lEditKey);
    // The message to every window open when the call starts, in opening order.
    void SendMsgToSM(ViewMessage nMsg);
    // ForceUnload on every window, from the last opened to the first.
    void UnloadAllForms();
    // A window has gone: out of the collection; the node unticks the type when none is left.
    void FormRefClear(std::int32_t lKey);

private:
    RegistryView* MakeNewForm() const;

    struct Entry {
        std::int32_t key;
        RegistryView* view;
    };
    short m_formType = 0;
    std::vector<Entry> m_forms;
    std::int32_t m_keyCounter = 0;
    CFormsZooms* m_classParent = nullptr;
    bool m_isSolitary = false;
};

// One view type: its window group, its menu item and toolbar button.
class CFormsZooms {
public:
    void InitialiseClass(short nFormType, short nZooms, bool bOneOnly);

    short FormType() const { return m_formType; }
    bool MFOneOnly() const { return m_oneOnly; }
    short CountForms() const;
    RegistryView* FirstFormCZ() const;
    CForms& Group() { return *m_groups.front(); }

    void ManageForms();
    void SelFormCopy(std::int32_t lSelFormKey);
    void SendMsgToSM(ViewMessage nMsg);
    void UnloadAllForms();
    // After a window left: with none open, the button is released and the tick cleared.
    void FormHasUnloaded();

private:
    short m_formType = 0;
    std::vector<std::unique_ptr<CForms>> m_groups;
    bool m_oneOnly = false;
};

class CManageForms {
public:
    CManageForms();  // one node per type 1 to 12

    short CountFormsType(short nFormType) const;
    RegistryView* FirstForm(short nFormType) const;
    // The menu and toolbar toggle of a type: closes every window of a ticked type, else opens one
    // and ticks and presses.
    void ManageForms(int nFormType);
    // The type and key the next SelFormCopy acts on.
    void SelFormInfo(short nFormType, std::int32_t lKey);
    short SelFormInfoTypeGet() const { return m_selFormType; }
    void SelFormCopy();
    // Message to every open window of the type, in the order they were opened.
    void SendMsgToSM(int nFormType, ViewMessage nMsg);
    void UnloadAllFormsOfType(short nFormType);

    // The node of a type; run-time error 5 for a type outside 1 to 12.
    CFormsZooms& Node(int nFormType);
    const CFormsZooms& Node(int nFormType) const;

private:
    void AddFormType(short nFormType, bool bOneOnly);

    std::vector<std::unique_ptr<CFormsZooms>> m_nodes;
    short m_selFormType = 0;
    std::int32_t m_selFormKey = 0;
};

// The one registry; run-time error 91 before the main window's load created it.
CManageForms& FormsRegistry();
void CreateFormsRegistry();


}  // namespace orv
