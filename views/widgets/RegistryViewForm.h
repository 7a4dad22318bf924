#pragma once
// The window of a registry view: a child window of the main window's frame that the registry
// shows with Display and closes with ForceUnload. Its load restores the placement saved under the
// type's position key, its unload saves it, leaves the registry and clears FormParent, whatever
// closed it (close box, ForceUnload, the main window closing). A window destroyed without an
// unload leaves the registry too.
//
// A view class derives from it and provides FormType, Refill (and, for graphs, RescaleToDefault,
// TaggedGlassesChanged and CursorsHide); it builds its controls in OnViewLoad and drops what it
// holds in OnViewUnload.
#include <QString>
#include <string>

#include "platform/ui/Form.h"
#include "views/registry/RegistryView.h"

namespace orv {

class RegistryViewForm : public Form, public RegistryViewCore {
public:
    // positionKey: the key of the window's placement in [Positions] of the settings file.
    explicit RegistryViewForm(std::string positionKey, QWidget* parent = nullptr);
    ~RegistryViewForm() override;

    void Display(CForms* cFormParent, std::int32_t lKey) override;
    void ForceUnload() override;
    void MoveByPixels(int dx, int dy) override;

    const std::string& PositionKey() const { return m_positionKey; }

    // The window's caption as its caption routine makes it; while a graph is locked the shown
    // caption begins with "*" (kept in step after every message, so after every lock change).
    void SetViewCaption(const QString& caption);

protected:
    virtual void OnViewLoad() {}
    // Whether the load applied a placement saved under the position key (else the window has its
    // default place and size).
    bool PlaceRestored() const { return m_placeRestored; }
    virtual void OnViewUnload() {}

    void OnLoad() final;
    void OnUnload() final;
    bool OnMessage(ViewMessage message) override;

private:
    void ShowViewCaption();

    std::string m_positionKey;
    QString m_viewCaption;
    bool m_displayFailed = false;
    bool m_placeRestored = false;  // the load applied a saved placement
};

}  // namespace orv
