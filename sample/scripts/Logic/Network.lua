-- The sample needs no server. A game connects in Start and reads its messages in OnSocket.
Network = {}

function Network.Start() end

function Network.OnSocket(code, buffer) end
