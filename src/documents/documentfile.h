#pragma once
// Reading one of the program's documents from the program folder into a text document, and
// the problem text shown in its place when it cannot be read.

#include <QString>

class QTextDocument;

namespace qx::documents {

// Documents larger than this are refused (ours are a few kilobytes).
inline constexpr qint64 kMaxDocumentBytes = 16 * 1024 * 1024;

// Reads the rich-text file at `path` into `document`. Returns 0, or the system's error number
// of the failure: the file missing (ENOENT), unreadable (EACCES, EISDIR, ...), larger than
// kMaxDocumentBytes (EFBIG), or not rich text (EINVAL).
int loadDocument(const QString& path, QTextDocument& document);

// The lines shown instead of a document that cannot be loaded, separated by "\n":
// "Problem:", the first text, the second text followed by the program folder and
// "/, and not be open in any other programs!", and "Error #" with the number.
QString problemText(const QString& firstText, const QString& secondText, const QString& programDir,
                    int error);

} // namespace qx::documents
