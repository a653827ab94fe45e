#pragma once
// What a screen reader hears of the document viewers and the About box. In the About box the
// maker's web and postal addresses take the keyboard focus, so that they can be read, selected
// and copied without a mouse.

namespace qx::documents {

class DocumentViewer;
class frmAbout;

void setUpAccessibility(DocumentViewer& w);
void setUpAccessibility(frmAbout& w);

} // namespace qx::documents
