// The table of each record kind. A kind that is neither "Chemical" nor
// "Environment" has none.
#pragma once

#include <QString>
#include <string_view>

QString RecordKindTable(std::string_view kind);
