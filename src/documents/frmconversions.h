#pragma once
// Help with adding units: the document above a small diagram, "Basic Model for Unit
// Conversion", of two secondary units each defined against a primary unit and the primary
// conversion between them. The diagram is centred in the band between the text and the
// buttons and follows every resize; it shows from the first one on.

#include "documents/documentviewer.h"

class QLabel;

namespace qx::documents {

class DiagramLines;

class frmConversions : public DocumentViewer {
    Q_OBJECT
public:
    explicit frmConversions(const QString& programDir, QWidget* parent = nullptr);

    QTextEdit* txtHelp;
    // The diagram.
    QLabel* lblDiagramTitle;
    QLabel* lblSecondaryCaptionOne;
    QLabel* lblSecondaryCaptionTwo;
    QLabel* lblBackground;
    QLabel* lblSecondaryOne;
    QLabel* lblPrimaryOne;
    QLabel* lblPrimaryTwo;
    QLabel* lblSecondaryTwo;
    QLabel* lblArrowOne;
    QLabel* lblArrowTwo;
    QLabel* lblArrowThree;
    QLabel* lblPrimaryCaption;
    DiagramLines* linDiagram; // the four lines from the captions to the units

    QList<QWidget*> diagramParts() const;

protected:
    void layoutControls(int W, int H) override;
};

} // namespace qx::documents
