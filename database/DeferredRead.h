#pragma once

namespace QuorelDatabase
{

// While a holder that reads its databases on first use builds them, their
// constructors leave the tables unread; the holder reads them later.
bool IsReadDeferred();

class CDeferRead
{
public:
    CDeferRead();
    ~CDeferRead();

    CDeferRead(const CDeferRead&) = delete;
    CDeferRead& operator=(const CDeferRead&) = delete;

private:
    bool m_previous;
};

} // namespace QuorelDatabase
