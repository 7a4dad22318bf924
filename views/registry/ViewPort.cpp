/*
 * Post hands a message to OnMessage unless the port is closed or the message is None, and keeps it
 * as unhandled when OnMessage returns false.
 */
#include "views/registry/ViewPort.h"

namespace orv {

ViewPort::~ViewPort() = default;

void ViewPort::Post(ViewMessage message) {
    if (!m_receiving || message == ViewMessage::None) return;
    m_unhandled = OnMessage(message) ? ViewMessage::None : message;
}

void SendMsgToForm(ViewPort& form, ViewMessage nMsg) { form.Post(nMsg); }

}  // namespace orv
