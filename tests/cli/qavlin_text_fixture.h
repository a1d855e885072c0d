#pragma once

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "qavlin_sandbox.h"

// A sandbox with a password file p.txt and a wrong one, w.txt, and the two
// text commands run with them.
class QavlinTextFixture : public testing::Test {
protected:
    void SetUp() override
    {
        box.Write("p.txt", "pass word\n");
        box.Write("w.txt", "wrong\n");
    }

    std::string Encrypt(const std::string& text, const std::vector<std::string>& extra = {})
    {
        std::vector<std::string> args{"encrypt", "--password-file", "p.txt"};
        args.insert(args.end(), extra.begin(), extra.end());
        const QavlinRun run = box.Run(args, text);
        EXPECT_EQ(run.status, 0) << run.err;
        return run.out;
    }

    QavlinRun Decrypt(const std::string& armoured, const std::vector<std::string>& extra = {},
                      const char* passwordFile = "p.txt")
    {
        std::vector<std::string> args{"decrypt", "--password-file", passwordFile};
        args.insert(args.end(), extra.begin(), extra.end());
        return box.Run(args, armoured);
    }

    QavlinSandbox box;
};
