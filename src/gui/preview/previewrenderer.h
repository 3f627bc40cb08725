#pragma once

#include "documents/pdfconversion.h"

#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QThread;

namespace Tolvane5 {

// Converts an RTF file to a PDF file; empty on success, else what went wrong. ConvertRtfToPdf,
// or what a test puts in its place.
using PdfConverter = std::function<QString(
    const QString &rtfPath, const QString &pdfPath, const PdfOptions &options)>;

// Turns court papers into PDF files on a thread of its own, one at a time, so the window never
// waits for the word processor. Only the newest request matters: it replaces one still waiting,
// and the one running is cancelled, its result dropped.
class PreviewRenderer : public QObject
{
    Q_OBJECT

public:
    explicit PreviewRenderer(PdfConverter converter, QObject *parent = nullptr);
    // Cancels the conversion running and waits for its thread.
    ~PreviewRenderer() override;

    void setConverter(PdfConverter converter) { m_converter = std::move(converter); }

    // Converts the RTF text of a paper in the background.
    void request(const QString &rtf);
    // A conversion runs or waits.
    bool busy() const { return m_thread != nullptr; }

signals:
    // The PDF of the newest request. The file stays until two more have been rendered, so the
    // document shown from it can be read until it is replaced.
    void rendered(const QString &pdfPath);
    // The newest request could not be converted: why, in words.
    void failed(const QString &why);

private:
    struct Outcome
    {
        QString pdfPath;
        QString failure;
    };

    void start(const QString &rtf);
    void finish();

    PdfConverter m_converter;
    QTemporaryDir m_folder;
    QThread *m_thread = nullptr;
    std::shared_ptr<std::atomic_bool> m_cancelled;
    std::shared_ptr<Outcome> m_outcome;
    std::optional<QString> m_waiting;
    int m_serial = 0;
    QString m_previousPdf; // delivered before the last one
    QString m_lastPdf;
};

} // namespace Tolvane5
