#pragma once

#include "logic/core/SaveFaults.h"

#include <QFileInfo>
#include <QString>

#include <atomic>

/// A disk that fails every save of one file (or of every file) at one step with one problem, until
/// it is healed. Put it in the way of the saves with ScopedSaveFaults. Saves of several files at
/// once meet it from their own threads.
class FailingDisk final : public SaveFaults
{
public:
    FailingDisk(Step step, SaveProblem problem, const QString &fileName = QString())
        : m_step(step)
        , m_problem(problem)
        , m_fileName(fileName)
    {}

    SaveProblem FailAt(Step step, const QString &path) override
    {
        if (m_healed || step != m_step
            || (!m_fileName.isEmpty() && QFileInfo(path).fileName() != m_fileName))
            return SaveProblem::None;
        ++failures;
        return m_problem;
    }

    /// From now on every save succeeds as the real disk lets it.
    void Heal() { m_healed = true; }

    std::atomic<int> failures = 0;

private:
    Step m_step;
    SaveProblem m_problem;
    QString m_fileName;
    std::atomic<bool> m_healed = false;
};
