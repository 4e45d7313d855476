// The chemical confirmation dialog's values as the fields of a record.
#pragma once

#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

class frmDatabaseOp;

// Name and type as text, every number as the value the label's text begins
// with: ChemName, Type, MW, PropertyTemp and the fields of the type only.
std::vector<std::pair<QString, QVariant>> ChemicalRecordFields(const frmDatabaseOp& dialog);
