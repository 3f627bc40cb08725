#include "workerthread.h"

#include <QEventLoop>
#include <QThread>

#include <memory>

namespace Tolvane5 {

void RunWhileWindowsStayAlive(const std::function<void()> &job)
{
    std::unique_ptr<QThread> worker(QThread::create(job));
    QEventLoop waiting;
    // Queued to this thread, so a job that ends before the loop runs still ends it.
    QObject::connect(
        worker.get(), &QThread::finished, &waiting, &QEventLoop::quit, Qt::QueuedConnection);
    worker->start();
    waiting.exec();
    worker->wait();
}

} // namespace Tolvane5
