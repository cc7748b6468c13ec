#pragma once

#include <QString>

class QWidget;

namespace quorvane {

// The program's own messages: a modal box with an OK button and the application title.
// Opened only from a click handler, never from inside a run.
void showMessage(QWidget *parent, const QString &text);

// The same message, opened without waiting for the student: for what goes wrong inside a
// running check, which never stops for a message. The box deletes itself when closed.
void openMessage(QWidget *parent, const QString &text);

} // namespace quorvane
