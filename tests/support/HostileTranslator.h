#pragma once

#include <QCoreApplication>
#include <QMap>
#include <QString>
#include <QTranslator>

namespace QuorelTest
{

// A translation that rewrites chosen source texts, whatever their context,
// while it is installed: texts that must never go through a translation
// (library paths, file filters, SQL) show whether they do.
class CHostileTranslator : public QTranslator
{
public:
    explicit CHostileTranslator(const QMap<QString, QString>& rewrites) : m_rewrites(rewrites)
    {
        QCoreApplication::installTranslator(this);
    }
    ~CHostileTranslator() override { QCoreApplication::removeTranslator(this); }

    bool isEmpty() const override { return false; }

    QString translate(const char*, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        return m_rewrites.value(QString::fromUtf8(sourceText));
    }

private:
    QMap<QString, QString> m_rewrites;
};

} // namespace QuorelTest
