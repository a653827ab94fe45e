#pragma once
// The About box: the program's name and version, what it does, how far its factors can be
// trusted, how to reach its maker (from quantix.ini), and buttons that open the read-me and
// the sources while it stays open. OK, Enter and Esc close it.

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace qx::converter {
class frmQuantix;
}

namespace qx::documents {

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(qx::converter::frmQuantix& main);

    static constexpr int kMajor = 1, kMinor = 5, kRevision = 6;

    QLabel* Picture1;
    QLabel* picIcon;
    QLabel* picIcon2;
    QLabel* lblMakerName;
    QFrame* fraWeb;
    QLabel* lblWeb;
    QLabel* lblTitle;
    QLabel* lblVersion;
    QLabel* lblDescription;
    QFrame* shpAddress;
    QLabel* lblAddressHeading;
    QLabel* lblAddress;
    QLabel* lblDisclaimer;
    QList<QFrame*> linSeparators; // the three etched lines
    QPushButton* cmdReadMe;
    QPushButton* cmdViewSources;
    QPushButton* cmdOK;

    void Form_Load();
    void cmdReadMe_Click();
    void cmdViewSources_Click();
    void cmdOK_Click();

private:
    qx::converter::frmQuantix& main_;
};

} // namespace qx::documents
