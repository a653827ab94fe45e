#pragma once
// The splash window shown while the converter window loads: one timer tick of 1000 ms,
// then the converter window is made visible and the splash closes.

#include <QDialog>

class QTimer;
class QLabel;
class QGroupBox;

namespace qx::converter {

class frmLoadingConversions : public QDialog {
    Q_OBJECT
public:
    explicit frmLoadingConversions(QWidget* parent = nullptr);

    QGroupBox* Frame1;
    QLabel* imgLogo;
    QLabel* Image1;
    QLabel* lblCompanyProduct;
    QTimer* Timer1;

signals:
    void painted(); // the window has been painted for the first time
    void ticked();  // the first tick: the converter window is to be shown

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private slots:
    void Timer1_Timer();

private:
    bool opened_ = false;
    bool painted_ = false;
};

} // namespace qx::converter
