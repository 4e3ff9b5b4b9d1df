/*
 * Defines the application database: its CREATE TABLE statements, its table names, and seed rows
 * that insertSeedRows writes through an INSERT with one placeholder per column. The seed tables
 * are built once on first use and kept for the life of the program, so appSeedTable returns
 * pointers that stay valid. The formations table is generated for every pitch prefix, system and
 * side. Each formations row takes its twenty coordinates from one of eighteen shared sets chosen
 * through kFormationSetOf. Its serial comes from formationSerial, and its name and column of the
 * set table come from the order of formationPitchPrefixes and formationSystems, so reordering
 * either list changes the rows produced.
 */
#include "app/AppDatabaseSchema.h"

#include "platform/Database.h"

namespace dy {
namespace {

// Formation coordinates: ten (x, y) pairs per set, flattened in column order
// left01..left10, top01..top10.
const int kFormationSets[18][20] = {
    {394, 218, 199, 218, 109, 290, 238, 290, 367, 290,
     497, 290, 165, 380, 256, 380, 347, 380, 440, 380},
    {156, 214, 252, 214, 348, 214, 446, 214, 156, 310,
     253, 310, 350, 310, 447, 310, 223, 377, 387, 377},
    {126, 385, 251, 417, 352, 417, 472, 385, 127, 288,
     300, 321, 488, 288, 129, 191, 303, 191, 485, 191},
    {385, 338, 295, 338, 206, 338, 382, 279, 294, 279,
     207, 279, 419, 219, 337, 219, 257, 219, 177, 219},
    {300, 231, 150, 294, 387, 316, 231, 316, 304, 294,
     458, 294, 185, 393, 265, 393, 345, 393, 425, 393},
    {189, 234, 260, 234, 331, 234, 404, 234, 187, 310,
     240, 326, 348, 326, 295, 310, 403, 310, 297, 372},
    {197, 395, 300, 395, 404, 395, 123, 299, 240, 299,
     357, 299, 474, 299, 208, 243, 300, 243, 393, 243},
    {240, 218, 308, 218, 377, 218, 192, 291, 271, 291,
     350, 291, 431, 291, 239, 363, 307, 363, 376, 363},
    {226, 235, 374, 235, 126, 293, 211, 293, 296, 293,
     381, 293, 466, 293, 219, 370, 299, 370, 380, 370},
    {369, 374, 233, 374, 415, 288, 354, 310, 294, 288,
     238, 310, 173, 288, 365, 210, 296, 210, 227, 210},
    {411, 376, 341, 376, 272, 376, 203, 376, 497, 290,
     367, 290, 238, 290, 109, 290, 199, 218, 394, 218},
    {194, 417, 273, 417, 352, 417, 433, 417, 221, 321,
     300, 321, 379, 321, 222, 243, 300, 243, 378, 243},
    {227, 210, 296, 210, 365, 210, 173, 288, 238, 310,
     294, 288, 354, 310, 415, 288, 238, 374, 374, 355},
    {376, 409, 307, 409, 239, 409, 431, 291, 350, 291,
     271, 291, 192, 291, 377, 218, 308, 218, 240, 218},
    {440, 380, 347, 380, 256, 380, 165, 380, 497, 290,
     367, 290, 238, 290, 109, 290, 199, 218, 394, 218},
    {378, 243, 300, 243, 202, 252, 379, 321, 300, 321,
     216, 363, 370, 427, 288, 420, 393, 500, 210, 500},
    {297, 372, 403, 310, 295, 310, 348, 326, 240, 326,
     187, 310, 404, 234, 331, 234, 260, 234, 189, 234},
    {159, 224, 195, 349, 304, 313, 111, 297, 190, 297,
     237, 422, 358, 386, 158, 369, 194, 494, 303, 458},
};

// Which set (1-based) each formation takes: rows by system and side (442 attack,
// 442 defend, 433 attack, ...), columns by pitch prefix.
const int kFormationSetOf[10][9] = {
    {1, 11, 1, 15, 1, 1, 1, 1, 1},        // 442 attack
    {2, 2, 2, 2, 2, 2, 2, 2, 2},          // 442 defend
    {3, 12, 12, 16, 12, 12, 12, 12, 12},  // 433 attack
    {4, 4, 4, 4, 4, 4, 4, 4, 4},          // 433 defend
    {5, 5, 5, 5, 5, 5, 5, 5, 5},          // 451 attack
    {6, 6, 6, 17, 6, 6, 6, 6, 6},         // 451 defend
    {7, 7, 7, 7, 7, 7, 7, 7, 7},          // 343 attack
    {8, 8, 14, 18, 8, 8, 8, 8, 8},        // 343 defend
    {9, 9, 9, 9, 9, 9, 9, 9, 9},          // 352 attack
    {10, 13, 13, 13, 13, 13, 13, 13, 13}, // 352 defend
};

// colors: serial, red, green, blue (1 fill, 2 border, 3 text, 4..13 the swatches).
const int kColors[13][4] = {
    {1, 255, 102, 102},  {2, 0, 0, 0},      {3, 68, 78, 236},   {4, 221, 239, 248},
    {5, 200, 24, 14},    {6, 68, 78, 236},  {7, 237, 205, 135}, {8, 102, 102, 102},
    {9, 18, 128, 41},    {10, 30, 31, 154}, {11, 145, 71, 219}, {12, 219, 96, 30},
    {13, 219, 218, 106},
};

// Columns are serial, name, then left01..left10 and top01..top10; numbers are zero-padded to two
// digits, so 1 gives "left01" and 10 gives "left10". That makes 22 columns, matching CREATE TABLE
// formations.
QStringList formationColumns() {
    QStringList cols{QStringLiteral("serial"), QStringLiteral("name")};
    for (const char* side : {"left", "top"})
        for (int i = 1; i <= 10; ++i)
            cols << QString::fromLatin1(side) +
                        QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    return cols;
}

// With 9 prefixes, 5 systems and 2 sides this yields 90 rows.
SeedTable formationsTable() {
    SeedTable t{QStringLiteral("formations"), formationColumns(), {}};
    const QStringList& prefixes = formationPitchPrefixes();
    const QStringList& systems = formationSystems();
    for (int p = 0; p < prefixes.size(); ++p)
        for (int s = 0; s < systems.size(); ++s)
            for (int side = 0; side < 2; ++side) {
                QStringList row;
                // For example, p=1 (halffield), s=2 (451) and side 1 give serial 10+4+1+1=16 and
                // the name "halffield451defend".
                row << QString::number(formationSerial(p, s, side))
                    << prefixes[p] + systems[s] +
                           (side == 0 ? QStringLiteral("attack") : QStringLiteral("defend"));
                // Row 2*s+side picks the system and side, and column p picks the pitch; entries
                // are 1-based, hence the -1. For example, p=3, s=0 and side 0 read
                // kFormationSetOf[0][3]=15, so kFormationSets[14] is used.
                const int* set = kFormationSets[kFormationSetOf[2 * s + side][p] - 1];
                // The twenty values are taken in stored order, so after serial and name they fall
                // into left01..left10 and then top01..top10.
                for (int i = 0; i < 20; ++i)
                    row << QString::number(set[i]);
                t.rows.push_back(row);
            }
    return t;
}

// A two-column table of serial and item with the given string rows.
SeedTable itemTable(const char* table, std::vector<QStringList> rows) {
    return {QString::fromLatin1(table),
            {QStringLiteral("serial"), QStringLiteral("item")},
            std::move(rows)};
}

std::vector<SeedTable> buildSeedTables() {
    std::vector<SeedTable> tables;
    tables.push_back(itemTable(
        "coaches", {{"2", "Coach 1"}, {"3", "Coach 2"}, {"4", "Coach 3"}, {"5", "Coach 4"}}));

    SeedTable colors{QStringLiteral("colors"),
                     {QStringLiteral("serial"), QStringLiteral("red"), QStringLiteral("green"),
                      QStringLiteral("blue")},
                     {}};
    // Each colour row is written as four strings, serial first, in the same order as the columns.
    for (const auto& c : kColors)
        colors.rows.push_back({QString::number(c[0]), QString::number(c[1]), QString::number(c[2]),
                               QString::number(c[3])});
    tables.push_back(colors);

    tables.push_back(itemTable("drills", {{"1", "Drill 1"}}));
    tables.push_back(formationsTable());
    // These serials are given explicitly and start at 1000.
    tables.push_back({QStringLiteral("lists"),
                      {QStringLiteral("serial"), QStringLiteral("listname")},
                      {{"1000", "Coaches"}, {"1001", "Drills"}, {"1002", "Positions"}}});
    tables.push_back({QStringLiteral("players"),
                      {QStringLiteral("serial"), QStringLiteral("name"), QStringLiteral("team")},
                      {{"1", "Milo Fenwick", "Team 1"},
                       {"2", "Otto Brandvik", "Team 1"},
                       {"3", "Jasper Quillon", "Team 1"}}});
    tables.push_back(itemTable("positions", {{"1", "RB"},
                                             {"2", "CB"},
                                             {"3", "LB"},
                                             {"4", "RM"},
                                             {"5", "AM"},
                                             {"6", "DM"},
                                             {"7", "LM"},
                                             {"8", "RF"},
                                             {"9", "LF"}}));
    // A single settings row, serial 1000, with every value stored as the string given.
    tables.push_back(
        {QStringLiteral("settings"),
         {QStringLiteral("serial"), QStringLiteral("background"), QStringLiteral("preffont"),
          QStringLiteral("preftextsize"), QStringLiteral("showtargets")},
         {{"1000", "0|1|1|0", "Arial", "12", "1"}}});
    tables.push_back({QStringLiteral("teams"),
                      {QStringLiteral("serial"), QStringLiteral("name")},
                      {{"1", "Team 1"}}});
    return tables;
}

} // namespace

const QStringList& appSchemaStatements() {
    // Built on first call, this creates nine tables, each with an autoincrementing serial key. The
    // settings defaults apply only to inserts that leave those columns out, and the seed row gives
    // both.
    static const QStringList statements = {
        QStringLiteral("CREATE TABLE coaches (serial integer PRIMARY KEY AUTOINCREMENT,item Text)"),
        QStringLiteral("CREATE TABLE colors (serial integer PRIMARY KEY AUTOINCREMENT,red "
                       "integer,green integer,blue integer)"),
        QStringLiteral("CREATE TABLE drills (serial integer PRIMARY KEY AUTOINCREMENT,item Text)"),
        QStringLiteral("CREATE TABLE lists (serial integer PRIMARY KEY AUTOINCREMENT,listname "
                       "Varchar(64))"),
        QStringLiteral(
            "CREATE TABLE positions (serial integer PRIMARY KEY AUTOINCREMENT,item Text)"),
        QStringLiteral("CREATE TABLE teams (serial integer PRIMARY KEY AUTOINCREMENT,name "
                       "Varchar(48))"),
        QStringLiteral("CREATE TABLE players (serial integer PRIMARY KEY AUTOINCREMENT,name "
                       "Varchar(48),team Varchar(48))"),
        QStringLiteral(
            "CREATE TABLE formations (serial integer PRIMARY KEY AUTOINCREMENT,name "
            "Varchar(48),left01 integer,left02 integer,left03 integer,left04 integer,left05 "
            "integer,left06 integer,left07 integer,left08 integer,left09 integer,left10 "
            "integer,top01 integer,top02 integer,top03 integer,top04 integer,top05 integer,top06 "
            "integer,top07 integer,top08 integer,top09 integer,top10 integer)"),
        QStringLiteral("CREATE TABLE settings (serial integer PRIMARY KEY AUTOINCREMENT,background "
                       "Varchar(48),preffont Varchar(48) DEFAULT 'Arial',preftextsize integer "
                       "DEFAULT '12',showtargets integer)"),
    };
    return statements;
}

const QStringList& appSchemaTables() {
    // The same nine tables, in the order the statements create them.
    static const QStringList names = {
        QStringLiteral("coaches"), QStringLiteral("colors"),     QStringLiteral("drills"),
        QStringLiteral("lists"),   QStringLiteral("positions"),  QStringLiteral("teams"),
        QStringLiteral("players"), QStringLiteral("formations"), QStringLiteral("settings"),
    };
    return names;
}

const QStringList& appProgramTables() {
    // Six of the nine tables; coaches, drills and positions are not among them.
    static const QStringList names = {
        QStringLiteral("teams"),  QStringLiteral("players"),    QStringLiteral("lists"),
        QStringLiteral("colors"), QStringLiteral("formations"), QStringLiteral("settings"),
    };
    return names;
}

const std::vector<SeedTable>& appSeedTables() {
    // Built on the first call and never rebuilt, so later calls return the same vector.
    static const std::vector<SeedTable> tables = buildSeedTables();
    return tables;
}

const SeedTable* appSeedTable(const QString& table) {
    // An exact, case-sensitive match on the name; a name no seed table has gives null.
    for (const SeedTable& t : appSeedTables())
        if (t.table == table) return &t;
    return nullptr;
}

QString seedInsertStatement(const SeedTable& table) {
    QStringList marks;
    for (int i = 0; i < table.columns.size(); ++i)
        marks << QStringLiteral("?");
    // For colors this gives "INSERT INTO colors(serial,red,green,blue) VALUES(?,?,?,?)".
    return QStringLiteral("INSERT INTO %1(%2) VALUES(%3)")
        .arg(table.table, table.columns.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
}

bool insertSeedRows(Database& db, const SeedTable& table) {
    const QString sql = seedInsertStatement(table);
    // One execute per row, with every value bound as a string. The first failure returns false at
    // once; this function opens no transaction, so rows already inserted stay in the table.
    for (const QStringList& row : table.rows) {
        QVariantList values;
        for (const QString& v : row)
            values << v;
        if (!db.execute(sql, values)) return false;
    }
    return true;
}

const QStringList& formationPitchPrefixes() {
    // The position in this list is the column of kFormationSetOf and sets the serial block of each
    // prefix.
    static const QStringList p = {
        QStringLiteral("fullfield"),      QStringLiteral("halffield"), QStringLiteral("penaltybox"),
        QStringLiteral("penaltyboxvert"), QStringLiteral("quadsul"),   QStringLiteral("quadsur"),
        QStringLiteral("quadsll"),        QStringLiteral("quadslr"),   QStringLiteral("whitebg"),
    };
    return p;
}

const QStringList& formationSystems() {
    // The system at index i owns rows 2*i (attack) and 2*i+1 (defend) of kFormationSetOf.
    static const QStringList s = {QStringLiteral("442"), QStringLiteral("433"),
                                  QStringLiteral("451"), QStringLiteral("343"),
                                  QStringLiteral("352")};
    return s;
}

int formationSerial(int prefixIndex, int systemIndex, int side) {
    // Each prefix gets ten consecutive serials, 10p+1 to 10p+10, because 2*4+1+1 is at most 10.
    // Prefix 0 gives 1..10 and prefix 8 gives 81..90, so no two of the 90 rows share a serial.
    return 10 * prefixIndex + 2 * systemIndex + side + 1;
}

} // namespace dy
