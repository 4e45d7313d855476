/*
 * Uses Qt's Unicode case folding, so names differing only in case compare equal.
 */
#include "database_ops/name_fold.h"

QString FoldCase(const QString& name) { return name.toCaseFolded(); }
