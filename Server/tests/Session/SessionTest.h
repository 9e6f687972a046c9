#pragma once

#include "Application.h"
#include "Database.h"
#include "Namespace.h"
#include "SessionFixture.h"

#include <gtest/gtest.h>

// The base of a test that works on a session: before each case an application with private
// settings logs on to a copy of the shipped databases in a temporary folder. For the test
// programs that link PantrioSessionTestSupport.
class SessionTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_fixture.logon()); }

    TW3Lib::Application& application() { return m_fixture.application(); }
    KvADO::Database* database() { return application().Session()->Database(); }

    SessionFixture m_fixture;
};
