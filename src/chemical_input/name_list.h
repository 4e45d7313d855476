// The chemical window's name list: the name (field 0) of every record, kept
// sorted whatever the table order.
#pragma once

class DataControl;
class QComboBox;

// Adds the names of every record of the cursor to the list, sorted
// alphabetically; leaves the cursor past the last record.
void FillSortedNames(QComboBox* list, DataControl& cursor);
