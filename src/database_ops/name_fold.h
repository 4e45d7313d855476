// Names compared ignoring case.
#pragma once

#include <QString>

QString FoldCase(const QString& name);
