// The editable name box of a record window: what the user types stays as
// typed (no completion from the list, no list entry taken for the text when
// editing ends), and only a choice from the open list counts as a pick.
#pragma once

#include <functional>

class QComboBox;
class QObject;
class QString;

// Makes the combo box a name box; call once, right after creating it.
void MakeRecordNameBox(QComboBox* box);

// Runs `picked` when the user chooses a name from the list (mouse, or Enter
// in the open list, or the arrow keys on the closed box), never when typing
// into the box ends with Enter, Tab or a click elsewhere.
void OnNamePicked(QComboBox* box, QObject* context, std::function<void()> picked);

// Puts the name of the record the window shows into the box and makes its
// entry the list's current one, so that the opened list starts on it and
// Enter there keeps that record. A name the list lacks leaves no entry
// current. The box's change reaction runs as for any write of its text.
void ShowRecordName(QComboBox* box, const QString& name);
