// The database wrapper over real SQLite files.
#include "platform/Database.h"

#include "support/QtPrinters.h"
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace dy;

namespace database_test {
// Each test gets its own temporary folder, and path() names a file inside it.
class DatabaseTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
};
} // namespace database_test

using namespace database_test;

TEST_F(DatabaseTest, CreateExecuteQueryAndReopen) {
    {
        Database db(path("a.rdb"));
        // connect fails on a missing file, and createDatabaseFile makes it.
        EXPECT_FALSE(db.connect()); // no file yet
        ASSERT_TRUE(db.createDatabaseFile());
        EXPECT_TRUE(QFile::exists(path("a.rdb")));
        ASSERT_TRUE(db.execute(QStringLiteral(
            "CREATE TABLE teams (serial integer PRIMARY KEY AUTOINCREMENT,name Varchar(48))")));
        // The parameters are bound in order to the two placeholders. The text "7" goes into an
        // integer primary key column, and the row read back later shows 7 there, with the next
        // automatic serial being 8.
        ASSERT_TRUE(db.execute(QStringLiteral("INSERT INTO teams(serial,name) VALUES(?,?)"),
                               {QStringLiteral("7"), QStringLiteral("Team 1")}));
        // A value that looks like SQL stays a value.
        const QString nasty = QStringLiteral("x'); DROP TABLE teams; --");
        // The string that looks like SQL must come back verbatim as the name of the second row,
        // and the teams table must still exist.
        ASSERT_TRUE(db.insertRecord(QStringLiteral("teams"), {{QStringLiteral("name"), nasty}}));
    }
    // The first object is gone with its scope, so this new object reads the rows from the file.
    Database db(path("a.rdb"));
    ASSERT_TRUE(db.connect());
    auto rs = db.query(QStringLiteral("SELECT serial, name FROM teams ORDER BY serial"));
    ASSERT_TRUE(rs);
    ASSERT_EQ(rs->count(), 2);
    // Field lookup by name ignores case, so "SERIAL" finds the serial column.
    EXPECT_EQ(rs->field(0, QStringLiteral("SERIAL")).toInt(), 7); // text '7' stored as a number
    EXPECT_EQ(rs->field(0, QStringLiteral("name")).toString(), QStringLiteral("Team 1"));
    EXPECT_EQ(rs->field(1, QStringLiteral("serial")).toInt(), 8); // numbering goes on after 7
    EXPECT_EQ(rs->field(1, QStringLiteral("name")).toString(),
              QStringLiteral("x'); DROP TABLE teams; --"));
    // A row index past count() gives an invalid QVariant.
    EXPECT_FALSE(rs->field(5, QStringLiteral("name")).isValid());
}

TEST_F(DatabaseTest, CreatingNeverTouchesAnExistingFile) {
    QFile f(path("b.rdb"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("keep me");
    f.close();
    Database db(path("b.rdb"));
    // createDatabaseFile fails on a path that already exists and leaves its bytes as they were.
    EXPECT_FALSE(db.createDatabaseFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("keep me"));
}

TEST_F(DatabaseTest, TablesLeaveOutSqlitesOwnAndFailOnAFileThatIsNotADatabase) {
    {
        Database db(path("c.rdb"));
        ASSERT_TRUE(db.createDatabaseFile());
        ASSERT_TRUE(db.tables());
        EXPECT_TRUE(db.tables()->isEmpty());
        db.execute(QStringLiteral(
            "CREATE TABLE coaches (serial integer PRIMARY KEY AUTOINCREMENT,item Text)"));
        db.execute(
            QStringLiteral("INSERT INTO coaches(item) VALUES('a')")); // makes sqlite_sequence
        // SQLite's internal sqlite_sequence table is left out, so only coaches is listed.
        EXPECT_EQ(db.tables(), std::optional<QStringList>(QStringList{QStringLiteral("coaches")}));
    }
    // Zero bytes: a database without tables.
    QFile(path("empty.rdb")).open(QIODevice::WriteOnly);
    // A zero-byte file connects and lists no tables.
    Database empty(path("empty.rdb"));
    ASSERT_TRUE(empty.connect());
    ASSERT_TRUE(empty.tables());
    EXPECT_TRUE(empty.tables()->isEmpty());
    // Not SQLite at all: no list.
    QFile junk(path("junk.rdb"));
    junk.open(QIODevice::WriteOnly);
    junk.write(QByteArray(4096, 'z'));
    junk.close();
    Database notDb(path("junk.rdb"));
    ASSERT_TRUE(notDb.connect()); // SQLite reads lazily
    // tables() returns no value once the first read finds the file is not a database, and
    // lastError then holds a message.
    EXPECT_FALSE(notDb.tables());
    EXPECT_FALSE(notDb.lastError().isEmpty());
}

TEST_F(DatabaseTest, RollbackUndoesEverySinceTheStart) {
    Database db(path("d.rdb"));
    ASSERT_TRUE(db.createDatabaseFile());
    ASSERT_TRUE(db.beginTransaction());
    ASSERT_TRUE(db.execute(QStringLiteral("CREATE TABLE t (a integer)")));
    ASSERT_TRUE(db.execute(QStringLiteral("INSERT INTO t VALUES(1)")));
    // The failing statement does not end the transaction, so rollback still removes both the table
    // and its row.
    EXPECT_FALSE(db.execute(QStringLiteral("INSERT INTO missing VALUES(1)")));
    ASSERT_TRUE(db.rollback());
    EXPECT_TRUE(db.tables()->isEmpty());
}

TEST_F(DatabaseTest, TwoObjectsOverOneFileKeepTheirOwnConnections) {
    Database a(path("e.rdb"));
    ASSERT_TRUE(a.createDatabaseFile());
    a.execute(QStringLiteral("CREATE TABLE t (a integer)"));
    {
        Database b(path("e.rdb"));
        ASSERT_TRUE(b.connect());
        EXPECT_TRUE(b.execute(QStringLiteral("INSERT INTO t VALUES(5)")));
    } // closing b leaves a connected
    EXPECT_TRUE(a.isConnected());
    auto rs = a.query(QStringLiteral("SELECT a FROM t"));
    ASSERT_TRUE(rs);
    // rows is indexed by row first, then column.
    EXPECT_EQ(rs->rows.at(0).at(0).toInt(), 5);
    a.close();
    EXPECT_FALSE(a.isConnected());
    // After close, execute fails instead of reconnecting.
    EXPECT_FALSE(a.execute(QStringLiteral("SELECT 1")));
}

TEST(Database, QuoteIdentifierDoublesQuotes) {
    // The name is wrapped in double quotes and each inner double quote is doubled, so a"b becomes
    // "a""b".
    EXPECT_EQ(Database::quoteIdentifier(QStringLiteral("my list")), QStringLiteral("\"my list\""));
    EXPECT_EQ(Database::quoteIdentifier(QStringLiteral("a\"b")), QStringLiteral("\"a\"\"b\""));
}
