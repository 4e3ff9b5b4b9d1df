#pragma once
// Failures met while painting. Painting only records them; when the pass is over the new
// messages go to a report hook (which shows them outside painting). A failure that
// repeats on every repaint is reported once, until a pass paints without failure again.
#include <QString>
#include <QStringList>
#include <functional>

namespace dy {

class PaintReport {
public:
    using Hook = std::function<void(const QString&)>;

    // Starts a pass: forgets the previous pass's messages.
    void beginPass() {
        pass_.clear();
        active_ = true;
    }
    bool active() const { return active_; }
    // Records a message of this pass (each distinct message once).
    void record(const QString& message);
    // Ends the pass: hands every message not yet reported to hook, in the order met. A pass
    // without failures makes every message reportable again.
    void finishPass(const Hook& hook);

    const QStringList& pass() const { return pass_; }

private:
    QStringList pass_;
    QStringList reported_;
    bool active_ = false;
};

} // namespace dy
