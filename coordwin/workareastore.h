#pragma once
// Storing work areas in 区域表 of the conversion-data database (CoordDbConnection):
// listing the areas of a datum pair, saving an area as a new row or over the
// row of its name, and deleting a row, under the fixed levels 固化 that the
// software's administrator sets in the database:
//
//   level  overwrite               delete
//   0      after the user's Yes    after the user's Yes
//   1      after the user's Yes    refused
//   2, 3   refused                 refused
//
// A row is found by its name 区域 whatever its datum pair (letter case of ASCII
// letters ignored). Each routine is one database operation: it opens its own
// connection, asks its questions while the row is held, writes, and closes
// before it returns. Questions and messages go through the host (platform/host.h);
// a save or delete that fails says so, and nothing of it is stored.
#include <QString>
#include <QStringList>
#include <optional>

#include "geodesy/workarea.h"

namespace qy {

// The names (区域) of the pair's rows, the most recent save (ID) first; an empty
// list when it has none; no value when the table cannot be read or holds more
// than 32767 rows of the pair. Shows nothing.
std::optional<QStringList> ListWorkAreaNames(int pair);

enum class WorkAreaSaveResult {
    Added,       // a new row: its name belongs at the top of the pair's list
    Overwritten, // the row of that name, after the user's Yes
    Refused,     // the row is fixed against overwriting (level 2 or more)
    Declined,    // the user answered No
    Failed,      // the database could not be written; after a message
};

// Stores `record` under `name` (already trimmed): 类型, 点数, the 29 numbers and
// 说明 (the record's note, trimmed), with today's date as ID. A new row gets
// 用户 "Guest", 固化 0 and the name; an existing row keeps its 用户, 固化 and
// 区域. Messages: the refusal of a fixed row, the overwrite question, the
// success message, or the failure.
WorkAreaSaveResult SaveWorkArea(const QString& name, const WorkAreaRecord& record);

enum class WorkAreaDeleteResult {
    Deleted,   // after the user's Yes
    Declined,  // the user answered No
    Protected, // fixed against deleting (level 1 or more); after the message
    Missing,   // no row has the name; nothing shown (NoRowToDeleteMessage is the caller's)
    Failed,    // the database could not be read or written; after a message
};

// Deletes the row of `name` (already trimmed, not empty) after asking.
WorkAreaDeleteResult DeleteWorkArea(const QString& name);

// The message (and its title) when there is no row to delete.
extern const QString NoRowToDeleteMessage;
extern const QString NoRowToDeleteTitle;

} // namespace qy
