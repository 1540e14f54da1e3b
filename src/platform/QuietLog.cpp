#include "platform/QuietLog.h"

#include <QRegularExpression>
#include <QUrl>

// The part of the quiet log that is the same on every system: what a message may say.
namespace QuietLog
{
namespace
{

// A null QChar for anything but a quote or opening bracket, so the address then runs to the end of
// the message.
QChar CloserFor(QChar opener)
{
    switch (opener.unicode()) {
    case '\'':
        return u'\'';
    case '"':
        return u'"';
    case '(':
        return u')';
    case '<':
        return u'>';
    case '[':
        return u']';
    case '{':
        return u'}';
    default:
        return {};
    }
}

QString ShortForm(const QString& address)
{
    const QUrl url(address, QUrl::TolerantMode);
    // An address that does not parse or has no host is cut to its bare scheme.
    if (!url.isValid() || url.host().isEmpty())
        return url.scheme() + QStringLiteral("://");
    return url.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePort | QUrl::RemoveQuery | QUrl::RemoveFragment)
        .toString(QUrl::FullyEncoded);
}

} // namespace

QString Redact(const QString& message)
{
    static const QRegularExpression scheme(QStringLiteral("[A-Za-z][A-Za-z0-9+.-]*://"));
    QString out;
    qsizetype from = 0;
    for (;;) {
        const QRegularExpressionMatch m = scheme.match(message, from);
        if (!m.hasMatch())
            break;
        const qsizetype start = m.capturedStart();
        qsizetype end = message.size();
        if (start > 0) {
            const QChar closer = CloserFor(message.at(start - 1));
            if (!closer.isNull()) {
                const qsizetype last = message.lastIndexOf(closer);
                if (last > start)
                    end = last;
            }
        }
        out += message.mid(from, start - from) + ShortForm(message.mid(start, end - start));
        // With no closer, end is the message's size, so the next search finds nothing and the loop
        // ends.
        from = end;
    }
    return out + message.mid(from);
}

} // namespace QuietLog
