#pragma once
// The message port of a view window (lblSM): the one way in for the notices of the views. Post
// runs the window's OnMessage to its end before it returns, so messages are handled in the order
// they are sent and a handler may send messages itself. Every message is delivered, a repeat of
// the last one included; what the window does not handle is only kept for diagnostics.
//
// A single-instance view window (glass map, custom plot, doublet graph, selection tables,
// calculator, melt predictor) derives from Form and ViewPort and handles its named messages in
// OnMessage. The shell shows it from its menu item and attaches its port once its load has run
// (AttachView, ViewNotification.h), so that the notices reach it while its item is ticked; the
// unload detaches it. Registry views get their port through RegistryViewCore.
#include "views/registry/ViewMessages.h"

namespace orv {

class ViewPort {
public:
    virtual ~ViewPort();

    // Delivers the message, unless the port is closed (a window inside its Display).
    void Post(ViewMessage message);

    bool IsReceiving() const { return m_receiving; }
    // The last message that the window did not handle; None after one that it handled.
    ViewMessage Unhandled() const { return m_unhandled; }

protected:
    // Handles one message; false for a message that the window does not know.
    virtual bool OnMessage(ViewMessage message) = 0;
    void SetReceiving(bool receiving) { m_receiving = receiving; }

private:
    bool m_receiving = true;
    ViewMessage m_unhandled = ViewMessage::None;
};

// Posts a message to a window from itself or from anyone holding it (SendMsgToForm).
void SendMsgToForm(ViewPort& form, ViewMessage nMsg);

}  // namespace orv
