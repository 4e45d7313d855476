// The pending database operation as it travels between an input window and
// the database dialogs (DbOpMode, DbOpNewName, RecordKind in the model), and
// the two record kinds.
#pragma once

#include <string_view>

namespace DbOp {
inline constexpr std::string_view Idle = "";
inline constexpr std::string_view Add = "ADD";           // Save of a name not in the table
inline constexpr std::string_view AddRenamed = "ADD_R";  // Rename in the message dialog
inline constexpr std::string_view Save = "SAVE";         // Save of a stored name with other values
inline constexpr std::string_view Change = "CHANGE";
inline constexpr std::string_view Delete = "DELETE";  // Delete of a stored name with other values
inline constexpr std::string_view DeleteFromDatabase = "DELETE_DB";
inline constexpr std::string_view DeleteFromSimulation = "DELETE_SIM";
}  // namespace DbOp

inline constexpr std::string_view ChemicalRecordKind = "Chemical";
inline constexpr std::string_view EnvironmentRecordKind = "Environment";
