#include "ShortValue.h"

#include "DatabaseMessage.h"

namespace QuorelDatabase
{

namespace
{

bool ShownAsBlank(QChar c)
{
    return c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// The characters of a text: a pair of surrogates is one.
int CharacterCount(const QString& text)
{
    int count = text.size();
    for (int i = 0; i + 1 < text.size(); ++i)
    {
        if (text.at(i).isHighSurrogate() && text.at(i + 1).isLowSurrogate())
        {
            --count;
            ++i;
        }
    }
    return count;
}

} // namespace

QString ShortValue(const QString& text)
{
    int cut = text.size();
    if (cut > kShortValueLength)
    {
        // Counted in characters: a pair of surrogates is never split.
        cut = 0;
        for (int characters = 0; characters < kShortValueLength && cut < text.size(); ++characters)
            cut += text.at(cut).isHighSurrogate() && cut + 1 < text.size() && text.at(cut + 1).isLowSurrogate() ? 2 : 1;
    }
    QString shown = text.left(cut);
    for (QChar& c : shown)
    {
        if (ShownAsBlank(c))
            c = QLatin1Char(' ');
    }
    if (cut == text.size())
        return shown;
    return CMessage::Instance().GetText(MsgShortValue).arg(shown, QString::number(CharacterCount(text)));
}

} // namespace QuorelDatabase
