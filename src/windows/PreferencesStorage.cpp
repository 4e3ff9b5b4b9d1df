#include "windows/PreferencesStorage.h"

#include "app/App.h"
#include "app/AppDatabaseSchema.h"
#include "app/MenuTable.h"
#include "app/Module1.h"
#include "mainwindow/Window1.h"
#include "platform/Database.h"
#include "platform/MenuModel.h"
#include "platform/Numbers.h"
#include "platform/UiServices.h"
#include "shapes/PreferencesModule.h"

#include <QStringList>
#include <array>
#include <iterator>

namespace dy {
namespace {

constexpr int kColourRows = 13;

std::int32_t wholeNumber(const QString& text) {
    return toInt32(Val(text));
}

// Part n (from 1) of a text split at "|"; empty when there is no such part.
QString part(const QStringList& parts, int n) {
    return n <= parts.size() ? parts[n - 1] : QString();
}

// The stored colours in row order: the three start colours, then the swatches.
std::array<Color*, kColourRows> colourSlots(PreferenceValues& p) {
    std::array<Color*, kColourRows> order{&p.prefFillColor, &p.prefBorderColor, &p.prefTextColor};
    for (int i = 1; i <= 10; ++i)
        order[size_t(i + 2)] = &p.colorwell[i];
    return order;
}

Database* connectedDatabase() {
    Database* db = Module1().myrealdb.get();
    return db && db->isConnected() ? db : nullptr;
}

void checkViewTargets() {
    if (!Menu::exists()) return;
    if (MenuItem* item = Menu::instance().find(QStringLiteral("ViewTargets")))
        item->setChecked(true);
}

void loadColours(Database& db, PreferenceValues& p) {
    const auto rows =
        db.query(QStringLiteral("SELECT serial, red, green, blue FROM colors ORDER BY serial"));
    if (!rows) return;
    const auto order = colourSlots(p);
    for (int r = 0; r < rows->count() && r < kColourRows; ++r) {
        auto component = [&](const char* c) {
            return wholeNumber(rows->field(r, QLatin1String(c)).toString());
        };
        *order[size_t(r)] = Color(component("red"), component("green"), component("blue"));
    }
}

void loadShowTargets(const QString& text, PreferenceValues& p) {
    if (text.contains(QLatin1Char('|'))) {
        const QStringList parts = text.split(QLatin1Char('|'));
        if (part(parts, 1) == QLatin1String("1")) {
            p.prefShowTargets = true;
            checkViewTargets();
        }
        p.showdrawingpalettetooltips = part(parts, 2) == QLatin1String("1");
    } else if (wholeNumber(text) == 1) {
        p.prefShowTargets = true;
        checkViewTargets();
    }
}

void loadBackground(const QString& text, PreferenceValues& p) {
    if (text.contains(QLatin1Char('|'))) {
        const QStringList parts = text.split(QLatin1Char('|'));
        p.preffieldtype = wholeNumber(part(parts, 1));
        p.prefieldscheme = wholeNumber(part(parts, 2));
        p.prefPlayerTheme = wholeNumber(part(parts, 3));
        p.prefOutlineCheckers = wholeNumber(part(parts, 4)) == 1;
        return;
    }
    // The old one-word form names the pitch, as the formation names do.
    const QStringList& pitchNames = formationPitchPrefixes();
    for (int type = 0; type < pitchNames.size(); ++type)
        if (text.compare(pitchNames[type], Qt::CaseInsensitive) == 0) {
            p.preffieldtype = type;
            return;
        }
}

// The seed `settings` row, as a query of it would return it.
RecordSet seedSettingsRow() {
    RecordSet rs;
    if (const SeedTable* seed = appSeedTable(QStringLiteral("settings"))) {
        rs.columns = seed->columns;
        for (const QStringList& row : seed->rows)
            rs.rows.emplace_back(row.begin(), row.end());
    }
    return rs;
}

void loadSettings(Database& db, PreferenceValues& p) {
    auto rows = db.query(QStringLiteral("SELECT * FROM settings ORDER BY serial LIMIT 1"));
    if (!rows) return;
    // A lost row reads as the seed row: saving puts it back with this run's changes over it.
    if (rows->isEmpty()) rows = seedSettingsRow();
    if (rows->isEmpty()) return;
    // A missing column leaves its values as they were.
    auto column = [&](const char* name) { return rows->field(0, QLatin1String(name)); };
    if (const QVariant v = column("showtargets"); v.isValid()) loadShowTargets(v.toString(), p);
    if (const QVariant v = column("preffont"); v.isValid()) p.prefFont = v.toString();
    if (const QVariant v = column("preftextsize"); v.isValid()) {
        const std::int32_t size = wholeNumber(v.toString());
        p.prefTextSize = size == 0 ? 12 : clampedTextSize(size);
    }
    if (const QVariant v = column("background"); v.isValid()) loadBackground(v.toString(), p);
}

QString backgroundText(const PreferenceValues& p) {
    return QStringLiteral("%1|%2|%3|%4")
        .arg(p.preffieldtype)
        .arg(p.prefieldscheme)
        .arg(p.prefPlayerTheme)
        .arg(booleantointeger(p.prefOutlineCheckers));
}

QString showTargetsText(const PreferenceValues& p) {
    return QStringLiteral("%1|%2")
        .arg(booleantointeger(p.prefShowTargets))
        .arg(booleantointeger(p.showdrawingpalettetooltips));
}

// The main window's current colours (the start colours while there is none), then the
// swatches.
std::array<Color, kColourRows> coloursToSave(const PreferenceValues& p) {
    std::array<Color, kColourRows> colours;
    const Window1* w = Window1::existing();
    colours[0] = w ? w->fillcolor : p.prefFillColor;
    colours[1] = w ? w->bordercolor : p.prefBorderColor;
    colours[2] = w ? w->textcolor : p.prefTextColor;
    for (int i = 1; i <= 10; ++i)
        colours[size_t(i + 2)] = p.colorwell[i];
    return colours;
}

bool insertSeedSettingsRow(Database& db) {
    const SeedTable* seed = appSeedTable(QStringLiteral("settings"));
    return seed && insertSeedRows(db, *seed);
}

// Every row in one transaction; false, rolled back, on any failure.
bool writePreferences(Database& db, const PreferenceValues& p) {
    if (!db.beginTransaction()) return false;
    auto fail = [&db] {
        db.rollback();
        return false;
    };
    const auto colourRows = db.query(QStringLiteral("SELECT serial FROM colors ORDER BY serial"));
    if (!colourRows) return fail();
    const auto colours = coloursToSave(p);
    for (int r = 0; r < colourRows->count() && r < kColourRows; ++r) {
        const Color c = colours[size_t(r)];
        if (!db.execute(
                QStringLiteral("UPDATE colors SET red = ?, green = ?, blue = ? "
                               "WHERE serial = ?"),
                {c.red(), c.green(), c.blue(), colourRows->field(r, QStringLiteral("serial"))}))
            return fail();
    }
    auto settings = db.query(QStringLiteral("SELECT serial FROM settings ORDER BY serial LIMIT 1"));
    if (!settings) return fail();
    if (settings->isEmpty()) {
        // The row was lost: the seed row comes back, then takes the values (loading read
        // the seed row's, so only this run's changes differ from it).
        if (!insertSeedSettingsRow(db)) return fail();
        settings = db.query(QStringLiteral("SELECT serial FROM settings ORDER BY serial LIMIT 1"));
        if (!settings || settings->isEmpty()) return fail();
    }
    if (!db.execute(QStringLiteral("UPDATE settings SET preffont = ?, preftextsize = ?, "
                                   "background = ?, showtargets = ? WHERE serial = ?"),
                    {p.prefFont, QString::number(p.prefTextSize), backgroundText(p),
                     showTargetsText(p), settings->field(0, QStringLiteral("serial"))}))
        return fail();
    if (!db.commit()) return fail();
    return true;
}

// Quit saves and then closes the main window, which saves again: one failure message for
// the whole quit.
bool& failureShownWhileQuitting() {
    static bool shown = false;
    return shown;
}

} // namespace

std::int32_t booleantointeger(bool value) {
    return value ? 1 : 0;
}

void loadpreferences() {
    Database* db = connectedDatabase();
    if (!db) return;
    PreferenceValues& p = PreferencesModule();
    loadColours(*db, p);
    loadSettings(*db, p);
}

void savepreferences() {
    Database* db = connectedDatabase();
    if (!db) return;
    if (writePreferences(*db, PreferencesModule())) {
        failureShownWhileQuitting() = false;
        return;
    }
    const App* app = App::existing();
    const bool quitting = app && app->quitting;
    if (quitting && failureShownWhileQuitting()) return;
    failureShownWhileQuitting() = quitting;
    ui().messageBox(QStringLiteral("Sorry, couldn't save the preferences."));
}

} // namespace dy
