#include "ClimateValuePages.h"

#include "FieldGuard.h"

#include <QLabel>

namespace QuorelClimateDatabase
{

namespace
{

// The object name of label n of a form: "label", "label_2", ...
QByteArray LabelName(int n)
{
    return n == 1 ? QByteArray("label") : QByteArray("label_") + QByteArray::number(n);
}

} // namespace

CClimateValuePage::CClimateValuePage(QWidget* parent, int pageIndex)
    : QDialog(parent, Qt::WindowFlags())
    , m_pViewer(parent)
    , m_pageIndex(pageIndex)
{
}

void CClimateValuePage::FindValueEdits(int count)
{
    m_edits.clear();
    m_captions.assign(size_t(count), QString());
    for (int n = 1; n <= count; ++n)
        m_edits.push_back(findChild<QLineEdit*>(QStringLiteral("lineEdit_%1").arg(n)));
}

void CClimateValuePage::SetValueCaption(int n, const char* label, const QString& groupTitle)
{
    if (n < 1 || n > int(m_captions.size()))
        return;
    const QString caption = QuorelModuleSkeleton::FieldCaption(findChild<QLabel*>(QLatin1String(label)));
    m_captions[size_t(n - 1)] = groupTitle.isEmpty() ? caption : groupTitle + QStringLiteral(": ") + caption;
}

QLineEdit* CClimateValuePage::GetValueEdit(int n) const
{
    if (n < 1 || n > int(m_edits.size()))
        return nullptr;
    return m_edits[size_t(n - 1)];
}

QString CClimateValuePage::GetValueCaption(int n) const
{
    if (n < 1 || n > int(m_captions.size()))
        return QString();
    return m_captions[size_t(n - 1)];
}

void CClimateValuePage::reject()
{
    if (auto* viewer = qobject_cast<QDialog*>(m_pViewer))
        viewer->reject();
}

CColdSeasonDialog::CColdSeasonDialog(QWidget* parent)
    : CClimateValuePage(parent, PageColdSeason)
{
    setupUi(this);
    FindValueEdits(22);
    // Labels "label" to "label_7" name values 1 to 7, "label_8" to
    // "label_16" values 14 to 22; the durations and mean temperatures 8 to
    // 13 stand in their group box under "label_17" to "label_22".
    for (int n = 1; n <= 7; ++n)
        SetValueCaption(n, LabelName(n).constData());
    for (int n = 14; n <= 22; ++n)
        SetValueCaption(n, LabelName(n - 6).constData());
    for (int n = 8; n <= 13; ++n)
        SetValueCaption(n, LabelName(n + 9).constData(), groupBox->title());
}

CWarmSeasonDialog::CWarmSeasonDialog(QWidget* parent)
    : CClimateValuePage(parent, PageWarmSeason)
{
    setupUi(this);
    FindValueEdits(12);
    for (int n = 1; n <= 12; ++n)
        SetValueCaption(n, LabelName(n).constData());
}

CTemperatureDialog::CTemperatureDialog(QWidget* parent)
    : CClimateValuePage(parent, PageTemperature)
{
    setupUi(this);
    FindValueEdits(13);
    // The labels name the months and the year only.
    for (int n = 1; n <= 13; ++n)
        SetValueCaption(n, LabelName(n).constData(), groupBox->title());
}

CPressureDialog::CPressureDialog(QWidget* parent)
    : CClimateValuePage(parent, PagePressure)
{
    setupUi(this);
    FindValueEdits(13);
    for (int n = 1; n <= 13; ++n)
        SetValueCaption(n, LabelName(n).constData(), groupBox->title());
}

} // namespace QuorelClimateDatabase
