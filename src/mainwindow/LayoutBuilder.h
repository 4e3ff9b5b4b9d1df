#pragma once
// Creating one member of the main window from its layout row: the object of the row's
// class, its backdrop and text size, then its settings and its class's initial values.
#include "mainwindow/LayoutTable.h"

#include <QList>
#include <QPair>
#include <QString>

class QObject;
class QWidget;

namespace dy {

class Window1;

namespace layout {

// "k=v; k=v" as pairs, in order.
QList<QPair<QString, QString>> parseSettings(const char* settings);

// A new member of the row's class; widgets are made children of parent.
QObject* makeMember(MemberClass cls, Window1& window, QWidget* parent);

// Steps 2 and 3 of creating a member: backdrop, text size, then the row's settings.
// An unknown setting is a TypeMismatchException (a fault in the table).
void applyRow(QObject& member, const LayoutRow& row);

// Parses #RRGGBB (also &hRRGGBB).
unsigned parseColor(const QString& text);

} // namespace layout
} // namespace dy
