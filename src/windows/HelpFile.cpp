#include "windows/HelpFile.h"

#include "platform/Failures.h"

namespace dy {
namespace {

const QString kMain = QStringLiteral("MAIN TOPIC:");
const QString kSub = QStringLiteral("SUBTOPIC:");
const QString kDetail = QStringLiteral("DETAIL:");
const QString kIndent = QStringLiteral("   ");

bool startsWith(const QString& line, const QString& prefix) {
    return line.startsWith(prefix, Qt::CaseInsensitive);
}

} // namespace

HelpTopics parseHelpText(const QString& text) {
    HelpTopics h;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (startsWith(line, kMain)) {
            h.topics << line.mid(kMain.size() + 1);
        } else if (startsWith(line, kSub)) {
            h.topics << kIndent + line.mid(kSub.size() + 1);
        } else if (startsWith(line, kDetail)) {
            QString d = line.mid(kDetail.size() + 1);
            d.replace(QLatin1Char('|'), QLatin1Char('\r'));
            h.contents << d;
        }
    }
    return h;
}

QByteArray helpFileBytes(const QStringList& topics, const QStringList& contents) {
    QStringList lines;
    for (qsizetype i = 0; i < topics.size(); ++i) {
        if (i >= contents.size()) throw OutOfBoundsException("help topic without a detail");
        const QString& t = topics[i];
        if (t.startsWith(kIndent))
            lines << QStringLiteral("SUBTOPIC: ") + t.trimmed();
        else
            lines << QStringLiteral("MAIN TOPIC: ") + t;
        QString d = contents[i];
        d.replace(QLatin1Char('\r'), QLatin1Char('|'));
        lines << QStringLiteral("DETAIL: ") + d;
    }
    return lines.join(QLatin1Char('\n')).toUtf8();
}

} // namespace dy
