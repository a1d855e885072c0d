/*
 * Callers pass each check's outcome through Check, which counts it and prints it only while the
 * failure count is within 40; PrintSummary then gives the totals and says how many failures went
 * unprinted.
 */
#pragma once
// Counts passed and failed checks and prints the first failures.
#include <cstdio>
#include <string>

class Tally {
public:
    bool Check(bool ok, const std::string& what)
    {
        if (ok) {
            ++m_passed;
        } else if (++m_failed <= kPrintedFailures) {
            std::printf("FAIL: %s\n", what.c_str());
        }
        return ok;
    }
    int Passed() const { return m_passed; }
    int Failed() const { return m_failed; }
    void PrintSummary() const
    {
        if (m_failed > kPrintedFailures) std::printf("(%d more failures not shown)\n", m_failed - kPrintedFailures);
        std::printf("%d passed, %d failed\n", m_passed, m_failed);
    }

private:
    static constexpr int kPrintedFailures = 40;
    int m_passed = 0;
    int m_failed = 0;
};
