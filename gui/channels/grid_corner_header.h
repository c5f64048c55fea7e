#pragma once

#include <QObject>
#include <QString>

class QAbstractButton;
class QEvent;

// The corner above the channel numbers carries the header of the number column, painted over
// the empty button the table view puts there.
class GridCornerHeader final : public QObject
{
public:
    explicit GridCornerHeader(QAbstractButton *corner);

    void setText(const QString &text);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void paint();

    QAbstractButton *m_corner;
    QString m_text;
};
