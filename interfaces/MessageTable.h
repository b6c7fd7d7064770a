#pragma once

#include <QCoreApplication>
#include <QString>

#include <map>

namespace QuorelInterfaces
{

// The numbered message table every component owns. Entry 0 is the title of
// all message boxes of the component. A component derives its own CMessage
// and fills the table in the constructor through Add().
class CMessageTable
{
public:
    virtual ~CMessageTable() = default;

    const QString& GetTitle() const { return GetText(0); }

    const QString& GetText(int number) const
    {
        const auto it = m_texts.find(number);
        return it == m_texts.end() ? m_fallback : it->second;
    }

    // The returned reference stays valid until the next formatting lookup.
    const QString& GetText(int number, const QString& text)
    {
        const auto it = m_texts.find(number);
        if (it == m_texts.end())
            return m_fallback;
        m_formatted = it->second.arg(text, 0, QLatin1Char(' '));
        return m_formatted;
    }

    const QString& GetText(int number, unsigned value, const QString& text)
    {
        const auto it = m_texts.find(number);
        if (it == m_texts.end())
            return m_fallback;
        m_formatted = it->second.arg(value, 0, 10, QLatin1Char(' ')).arg(text, 0, QLatin1Char(' '));
        return m_formatted;
    }

    bool Contains(int number) const { return m_texts.count(number) != 0; }

protected:
    void Add(int number, const char* text)
    {
        m_texts[number] = QCoreApplication::translate("QApplication", text);
    }

private:
    QString m_fallback;
    QString m_formatted;
    std::map<int, QString> m_texts;
};

} // namespace QuorelInterfaces
